/*
 * Checks TPictureCycle, which numbers the pictures of all packs in one sequence built from the
 * per-pack counts. SelectPicture turns a sequence number into a PicturePlace of pack and picture
 * number, and gives an empty place when the number is out of range. CurrentPicture turns a
 * selection back into a number, and no selection counts as one past the end. NextPicture,
 * BackPicture and RandomPicture step from that number. RandomPicture takes the random function as
 * an argument, so each draw can be set by the test.
 */
#include "picture_cycle.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The pack index that means no pack is selected.
constexpr int kNone = -1;

// Two packs of 3 and 5 pictures, with an empty pack between them that never counts.
TPictureCycle ThreeAndFive() {
    return TPictureCycle({3, 0, 5});
}

TEST(PictureCycle, CountsAndLocatesOverAllPacks) {
    const TPictureCycle cycle = ThreeAndFive();
    EXPECT_EQ(cycle.PictureCount(), 8);
    struct Case {
        const char* name;
        int g;
        PicturePlace place;
    };
    // Number 3 lands in pack 2 because pack 1 holds no pictures; numbers from 8 up and below 0
    // give an empty place.
    const Case cases[] = {
        {"first of first", 0, {0, 0}},
        {"last of first", 2, {0, 2}},
        {"first of second skips the empty pack", 3, {2, 0}},
        {"last of all", 7, {2, 4}},
        {"one past the end", 8, {}},
        {"fifty with fewer pictures", 50, {}},
        {"negative", -1, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cycle.SelectPicture(c.g), c.place) << c.name;
        if (!c.place.isNone()) {
            EXPECT_EQ(cycle.CurrentPicture(c.place.pack, c.place.no), c.g) << c.name;
        }
    }
    // Pack -1 gives 8, the picture count, so Next from it starts at the first picture and Back at
    // the last.
    EXPECT_EQ(cycle.CurrentPicture(kNone, 0), 8) << "nothing selected counts as past the end";
}

TEST(PictureCycle, NextAndBackWrapAround) {
    const TPictureCycle cycle = ThreeAndFive();
    struct Case {
        const char* name;
        int selectedPack;
        int no;
        PicturePlace next;
        PicturePlace back;
    };
    // From 7 Next wraps to 0, and from 0 Back wraps to 7.
    const Case cases[] = {
        {"second pack's No 4", 2, 4, {0, 0}, {2, 3}},
        {"first pack's picture 0", 0, 0, {0, 1}, {2, 4}},
        {"last of first pack", 0, 2, {2, 0}, {0, 1}},
        {"nothing selected", kNone, 0, {0, 0}, {2, 4}},
    };
    for (const Case& c : cases) {
        const int current = cycle.CurrentPicture(c.selectedPack, c.no);
        EXPECT_EQ(cycle.SelectPicture(cycle.NextPicture(current)), c.next) << c.name;
        EXPECT_EQ(cycle.SelectPicture(cycle.BackPicture(current)), c.back) << c.name;
    }
    EXPECT_EQ(cycle.CurrentPicture(2, 4), 7);
}

TEST(PictureCycle, WithoutPicturesNothingIsSelected) {
    const TPictureCycle cycle({0, 0});
    const int current = cycle.CurrentPicture(kNone, 0);
    // With no pictures every step lands past the end, so nothing is selected.
    EXPECT_TRUE(cycle.SelectPicture(cycle.NextPicture(current)).isNone());
    EXPECT_TRUE(cycle.SelectPicture(cycle.BackPicture(current)).isNone());
    EXPECT_TRUE(cycle.SelectPicture(cycle.RandomPicture(current, [](int) { return 0; })).isNone());
}

TEST(PictureCycle, RandomNeverRepeatsTheShownPictureAndReachesAllOthers) {
    const TPictureCycle cycle = ThreeAndFive();
    for (int shown = 0; shown < 8; ++shown) {
        std::map<int, int> picked;
        // With 8 pictures and one shown, the function is asked for a number below 7. Each of its 7
        // answers gives a different picture that is not the shown one.
        for (int draw = 0; draw < 7; ++draw) {
            const int g = cycle.RandomPicture(shown, [draw](int n) {
                EXPECT_EQ(n, 7);
                return draw;
            });
            ++picked[g];
        }
        EXPECT_EQ(picked.count(shown), 0u) << "shown " << shown;
        EXPECT_EQ(picked.size(), 7u) << "every other picture once, shown " << shown;
    }
}

TEST(PictureCycle, RandomDrawsFromAllWhenNothingOrOnlyOnePictureIsShown) {
    const TPictureCycle cycle = ThreeAndFive();
    // 8 is past the end, so no picture is left out and n is 8; the answer 7 gives the last
    // picture.
    EXPECT_EQ(cycle.RandomPicture(8, [](int n) { return n - 1; }), 7);
    const TPictureCycle single({1});
    // With a single picture, leaving it out would leave nothing, so n is 1 and the shown picture
    // itself is drawn.
    EXPECT_EQ(single.RandomPicture(0, [](int n) { return n - 1; }), 0);
}

}  // namespace
