// Enhanced metafiles and placeable Windows metafiles, played by the program's own player.
#pragma once

#include <QRectF>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

class QPainter;

namespace platform {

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

    // Plays the records stretched into `target`; a bad record ends the drawing cleanly.
    virtual void play(QPainter& painter, const QRectF& target) const = 0;

    // What the file holds and what of it is drawn, in a few lines for a person reading them:
    // its kind and size, how many records draw, and what is passed over and why.
    virtual std::string describe() const;
};

}  // namespace platform
