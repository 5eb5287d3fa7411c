/*
 * Scales the designed 75-pixel spacing by client width over 601; width 700 gives 87.
 */
#include "icon_spacing.h"

namespace {

constexpr double kDesignedClientWidth = 601.0;
constexpr int kDesignedSpacing = 75;

}  // namespace

int PackIconSpacing(int clientWidth) {
    const double scale = clientWidth / kDesignedClientWidth;
    return static_cast<int>(kDesignedSpacing * scale);
}
