#include "library/downloads/resume_point.h"

#include <QCryptographicHash>
#include <ranges>

namespace a320 {
namespace {

/// Each drill's name is hashed with the digest of those before it, so that a digest can be
/// carried on from the last one made.
QByteArray chained(const QByteArray& before, const QString& name) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(before);
    hash.addData(name.toUtf8());
    return hash.result();
}

} // namespace

void ResumePoint::accept(std::shared_ptr<const DrillList> list) {
    list_ = std::move(list);
    madeOver_ = 0;
    made_.clear();
    const int count = stores_.downLoadedDrillCount();
    if (count == 0)
        return;
    const bool alike = count <= std::ssize(list_->drills) &&
                       (stores_.downLoadedDrillDigest()
                            ? *stores_.downLoadedDrillDigest() == digestOf(count).toHex()
                            : startsAsStored(count));
    // The point says that all before it is done, which a new order makes untrue.
    if (alike)
        stores_.setDownLoadedDrillCount(count, digestOf(count).toHex());
    else
        stores_.setDownLoadedDrillCount(0, digestOf(0).toHex());
}

bool ResumePoint::startsAsStored(int count) const {
    const std::vector<DrillRecord> stored = stores_.dataArr();
    return count <= std::ssize(stored) &&
           std::ranges::equal(stored | std::views::take(count),
                              list_->drills | std::views::take(count), {}, &DrillRecord::name,
                              &DrillRecord::name);
}

void ResumePoint::moveTo(int index) {
    // A drill of a catalogue that has given way to another moves no digest of it.
    if (!list_ || index < 0 || index > std::ssize(list_->drills))
        return stores_.setDownLoadedDrillCount(index, std::nullopt);
    stores_.setDownLoadedDrillCount(index, digestOf(index).toHex());
}

QByteArray ResumePoint::digestOf(int count) {
    if (count < madeOver_) {
        madeOver_ = 0;
        made_.clear();
    }
    for (; madeOver_ < count; ++madeOver_)
        made_ = chained(made_, list_->drills[madeOver_].name);
    return made_;
}

} // namespace a320
