// Add bookmark: the selected entries of a cache or dump go into the browser's bookmarks.
#pragma once

class CBrowser;
class CIndexDoc;

// Adds the entries selected in `document`'s list, in list order, with their URLs and titles,
// then deselects them. A running browser keeps its bookmarks in memory and writes them back
// when it quits, over any change: the user is asked to let it be closed first, and Cancel only
// deselects.
void AddSelectedToBookmarks(CIndexDoc& document, CBrowser& browser);
