// The global picture index over all packs.
#include "picture_cycle.h"

#include <numeric>
#include <utility>

TPictureCycle::TPictureCycle(std::vector<int> counts) : counts_(std::move(counts)) {}

int TPictureCycle::PictureCount() const {
    return std::accumulate(counts_.begin(), counts_.end(), 0);
}

// Sums the pictures of the packs before the selected one and adds `no`. With counts {3,2,4}, pack
// 1 and no 1 give 4. A pack outside the list yields the total.
int TPictureCycle::CurrentPicture(int selectedPack, int no) const {
    int before = 0;
    for (int pack = 0; pack < static_cast<int>(counts_.size()); ++pack) {
        if (pack == selectedPack) {
            return before + no;
        }
        before += counts_[pack];
    }
    return before;
}

// Subtracts each pack's count until `g` falls inside one: g 4 over {3,2,4} gives pack 1, no 1.
PicturePlace TPictureCycle::SelectPicture(int g) const {
    if (g < 0 || g >= PictureCount()) {
        return {};
    }
    for (int pack = 0; pack < static_cast<int>(counts_.size()); ++pack) {
        if (g < counts_[pack]) {
            return {pack, g};
        }
        g -= counts_[pack];
    }
    return {};
}

int TPictureCycle::NextPicture(int current) const {
    // Wraps to 0 past the last picture, and BackPicture wraps to the last.
    return current + 1 < PictureCount() ? current + 1 : 0;
}

int TPictureCycle::BackPicture(int current) const {
    return current - 1 < 0 ? PictureCount() - 1 : current - 1;
}

int TPictureCycle::RandomPicture(int shown, const Draw& draw) const {
    const int count = PictureCount();
    // With no pictures, 0 is returned without calling `draw`.
    if (count <= 0) {
        return 0;
    }
    const bool shownIsAPicture = shown >= 0 && shown < count;
    if (count < 2 || !shownIsAPicture) {
        return draw(count);
    }
    // Draw among the others and step over the shown one: every other picture stays equally
    // likely.
    const int other = draw(count - 1);
    // The draw yields 0 to count-2. With 5 pictures and 2 shown, draws 0 and 1 stay, while 2 and 3
    // become 3 and 4.
    return other >= shown ? other + 1 : other;
}
