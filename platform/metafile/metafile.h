// Enhanced metafiles and placeable Windows metafiles, played by the program's own player.
#pragma once

#include <QRectF>

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

class QPainter;

namespace platform {

// What one play drew, passed over and why it ended.
struct PlayReport {
    std::size_t records = 0;  // records read after the header, skipped ones included
    // Records passed over because their contents failed a check or their kind is not drawn, by
    // kind and reason, such as "StretchDIBits: bitmap damaged".
    std::map<std::string, std::size_t> skipped;
    // Why drawing ended before the file's end record, or empty when it was drawn to its end.
    std::string stopped;
    bool overBudget = false;  // it ended because the drawing work passed its budget
};

class Metafile {
  public:
    virtual ~Metafile() = default;

    // Loads a metafile from memory: an enhanced metafile when the data are over 100 bytes, the
    // first record is of type 1 and " EMF" stands at offset 40; otherwise a placeable Windows
    // metafile. Anything else raises PictureError("Metafile is not valid").
    static std::shared_ptr<const Metafile> load(std::span<const std::uint8_t> data);

    // Size in pixels at 96 dpi.
    virtual int width() const = 0;
    virtual int height() const = 0;

    // Plays the records stretched into `target`. A record whose contents fail a check is passed
    // over; only a broken record frame or a spent budget ends the drawing, keeping what was drawn.
    virtual PlayReport play(QPainter& painter, const QRectF& target) const = 0;

    // What the file holds and what of it is drawn, in a few lines for a person reading them:
    // its kind and size, how many records draw, and what is passed over and why.
    virtual std::string describe() const;
};

// A play's report in a few lines: records skipped by kind and reason, and where drawing stopped.
std::string DescribePlay(const PlayReport& report);

}  // namespace platform
