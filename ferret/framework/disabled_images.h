// Pictures for disabled toolbar buttons. The common controls draw a disabled button as the
// silhouette of its picture's mask, which for a picture that fills its cell is a solid grey
// block; a washed-out grey copy of the picture reads as "not available" instead.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "framework/scoped_handles.h"

// An image list of `imageWidth`-wide pictures: the pictures of `bitmap` in light greys, its
// pixels of `maskColour` transparent. None when the bitmap cannot be read.
CScopedImageList MakeDisabledImages(HBITMAP bitmap, int imageWidth, COLORREF maskColour);
