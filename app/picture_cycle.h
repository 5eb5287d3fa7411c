// Counting the pictures of all packs as one sequence: the global picture index and the moves of
// the exposition commands over it. Needs no window: the pack list gives only its counts.
#pragma once

#include <functional>
#include <vector>

// Where a global picture index lands: a pack of the list and its picture, or no pack.
struct PicturePlace {
    int pack = -1;
    int no = 0;
    bool isNone() const { return pack < 0; }
    bool operator==(const PicturePlace&) const = default;
};

class TPictureCycle {
  public:
    // Draws an integer in 0..n-1 for n > 0.
    using Draw = std::function<int(int n)>;

    // `counts`: the number of pictures of each pack, in list order.
    explicit TPictureCycle(std::vector<int> counts);

    int PictureCount() const;
    // The global index of picture `no` of pack `selectedPack`; with no pack selected (-1) the
    // count of all pictures.
    int CurrentPicture(int selectedPack, int no) const;
    // The pack and picture of global index `g`; no pack when g is outside 0..PictureCount-1.
    PicturePlace SelectPicture(int g) const;

    // The index after `current`, the first one after the last.
    int NextPicture(int current) const;
    // The index before `current`, the last one before the first.
    int BackPicture(int current) const;
    // A random index; when there are at least two pictures, never `shown`, the picture already
    // on the desktop, so that a random change always changes something.
    int RandomPicture(int shown, const Draw& draw) const;

  private:
    std::vector<int> counts_;
};
