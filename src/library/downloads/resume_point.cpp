#include "library/downloads/resume_point.h"

#include <algorithm>

namespace a320 {
namespace {

constexpr quint64 fnvOffset = 14695981039346656037ULL;
constexpr quint64 fnvPrime = 1099511628211ULL;

/// FNV-1a of 64 bits, fed each name's length and then its characters: its state is the digest of
/// all the names so far, so that a digest is carried on from the last one at the cost of the
/// names added. It tells an order changed by mistake, which is all it must do.
quint64 chained(quint64 before, const QString& name) {
    quint64 hash = before;
    const auto feed = [&hash](quint64 unit) {
        for (int byte = 0; byte < 2; ++byte)
            hash = (hash ^ ((unit >> (8 * byte)) & 0xFF)) * fnvPrime;
    };
    feed(static_cast<quint64>(name.size()));
    feed(static_cast<quint64>(name.size()) >> 16);
    for (const QChar character : name)
        feed(character.unicode());
    return hash;
}

} // namespace

void ResumePoint::accept(std::shared_ptr<const DrillList> list) {
    list_ = std::move(list);
    madeOver_ = 0;
    made_ = fnvOffset;
    const int count = stores_.downLoadedDrillCount();
    if (count == 0)
        return;
    const bool alike =
        count <= std::ssize(list_->drills) &&
        (stores_.downLoadedDrillDigest() ? *stores_.downLoadedDrillDigest() == digestOf(count)
                                         : startsAsStored(count));
    // The point says that all before it is done, which a new order makes untrue.
    if (alike)
        stores_.setDownLoadedDrillCount(count, digestOf(count));
    else
        stores_.setDownLoadedDrillCount(0, digestOf(0));
}

bool ResumePoint::startsAsStored(int count) const {
    const std::vector<DrillRecord> stored = stores_.dataArr();
    return count <= std::ssize(stored) &&
           std::equal(stored.begin(), stored.begin() + count, list_->drills.begin(),
                      [](const DrillRecord& first, const DrillRecord& second) {
                          return first.name == second.name;
                      });
}

void ResumePoint::moveTo(int index) {
    // A drill of a catalogue that has given way to another moves no digest of it.
    if (!list_ || index < 0 || index > std::ssize(list_->drills))
        return stores_.setDownLoadedDrillCount(index, std::nullopt);
    stores_.setDownLoadedDrillCount(index, digestOf(index));
}

QByteArray ResumePoint::digestOf(int count) {
    if (count < madeOver_) {
        madeOver_ = 0;
        made_ = fnvOffset;
    }
    for (; madeOver_ < count; ++madeOver_)
        made_ = chained(made_, list_->drills[madeOver_].name);
    return QByteArray::number(made_, 16);
}

} // namespace a320
