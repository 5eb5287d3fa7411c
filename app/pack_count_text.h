// The Packs page's status while no item is selected: how many packs are installed.
#pragma once

#include <QString>

// "  Two packs installed" in the user's language, with that language's plural form.
QString PackCountText(int packs);
