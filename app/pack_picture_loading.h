// A pack's picture read and decoded on a thread of its own, so that the window paints and the
// remote requests are answered while a large picture decodes.
#pragma once

#include "packs/pack.h"
#include "platform/pictures/picture.h"

#include <QSize>

// As TPack::LoadPicture, with the calling thread's events running meanwhile. The pack may be
// removed while the picture decodes: the worker reads a copy of it.
int LoadPackPictureWhileEventsRun(const TPack& pack, int no, platform::Picture& picture,
                                  QSize cover = {});
