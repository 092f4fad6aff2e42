#pragma once

#include <QByteArray>
#include <random>

namespace a320 {

/// Spoils a document as a bad file or a bad peer would: cut off, a number or a name changed, a
/// value made huge, a part dropped or doubled. The same seed spoils the same way.
class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : random_(seed) {}

    /// One to three faults.
    QByteArray mutate(QByteArray document);
    /// A whole number from 0 to below `count`.
    int below(int count) { return std::uniform_int_distribution(0, count - 1)(random_); }
    bool chance(double share) { return std::bernoulli_distribution(share)(random_); }

private:
    void spoil(QByteArray& document);

    std::mt19937 random_;
};

} // namespace a320
