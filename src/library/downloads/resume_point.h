#pragma once

#include "library/service/account_stores.h"

namespace a320 {

/// Where Download all resumes: the catalogue index of the drill whose download completed last.
///
/// Beside it is kept a digest of the names of the drills before it, in their order, so that a
/// catalogue whose order has changed there can be told without reading the stored one. The digest
/// follows the point as it moves, at the cost of the drills it passes.
class ResumePoint {
public:
    explicit ResumePoint(AccountStores& stores) : stores_(stores) {}

    /// Takes the catalogue over which the point moves from now on. The point goes back to 0 when
    /// the drills before it are no longer the same, in the same order.
    void accept(std::shared_ptr<const DrillList> list);
    /// A first download of the drill at that index has completed.
    void moveTo(int index);

private:
    /// The digest of the first `count` drills of the catalogue, as text, carried on from the one
    /// last made where it can be.
    QByteArray digestOf(int count);
    /// Whether the stored catalogue, of a store from before the digest, starts as this one.
    bool startsAsStored(int count) const;

    AccountStores& stores_;
    std::shared_ptr<const DrillList> list_;
    /// The last digest made, and of how many drills.
    int madeOver_ = 0;
    quint64 made_ = 0;
};

} // namespace a320
