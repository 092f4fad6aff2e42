#pragma once

namespace a320 {
class Deck;
struct Reference;
} // namespace a320

/// The pictures of the reference, taken from a trainer at rest.
namespace a320::reference {

/// Each panel alone, opened in turn.
void takePanelPictures(Deck& deck, Reference& reference);
/// The EWD, every SD page with the bottom strip, and both PFDs and NDs.
void takeScreenPictures(Deck& deck, Reference& reference);

} // namespace a320::reference
