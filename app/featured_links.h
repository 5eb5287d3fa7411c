// The featured links of the About page: reading their INI text, choosing one, and the address
// a click on a link opens. No widgets here.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct TFeaturedLink {
    std::string name;
    std::string link;
    std::string link2;
    std::string description;
};

// The sections of an INI text ("[section]" lines, "Key=Value" lines, CR LF or LF) in text
// order; a missing key reads as the empty text.
std::vector<TFeaturedLink> ParseFeaturedLinks(const std::string& text);

// The position of the entry to feature among `count`: `randomInt(count + 5)`, taken as 0 when
// it is `count` or more, so the first entry has the weight 6 and each other the weight 1.
// -1 when there is no entry.
int ChooseFeatured(int count, const std::function<int(int)>& randomInt);

// What a click on a link label opens: an address without a URL scheme that holds "@" becomes
// a new mail to it whose subject names `productName`; anything else opens as it is.
std::string LinkTarget(const std::string& text, const std::string& productName);

// Where the featured picture and the description go on a page of `pageWidth` x `pageHeight`:
// the picture in the bottom-right corner with the margins `marginX`, `marginY`, and the
// description from `infoTop` down to `marginY` above the picture (never negative).
struct TFeaturedPlacement {
    int imageLeft;
    int imageTop;
    int infoHeight;
};
TFeaturedPlacement PlaceFeatured(int pageWidth, int pageHeight, int imageWidth, int imageHeight,
                                 int marginX, int marginY, int infoTop);
