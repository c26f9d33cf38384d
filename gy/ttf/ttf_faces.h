// Reads the English names of TrueType files, of OpenType files with PostScript outlines
// (signature 'OTTO', usually .otf) and of collections of either (signature 'ttcf', versions
// 1 and 2, usually .ttc and .otc), which hold several faces.
//
// A file's faces are numbered from 0: a TrueType or OpenType file holds one, a collection
// the ones its header lists. Each face is read as ReadTrueTypeNames reads a TrueType file
// (ttf_reader.h: the same names, the same result codes, the same bounds on every read), at
// the offset table the collection's header gives for it. The readers of ttf_reader.h read
// TrueType files only; these are the ones for callers that welcome OpenType files and
// collections.
#pragma once

#include <span>
#include <string>

#include "ttf/ttf_reader.h"

// The most faces read from one collection; faces listed beyond it are not read. Real
// collections hold a family's weights, widths or scripts: a few dozen faces, rarely a few
// hundred. The count in a header is a number a file merely claims; without a cap a forged
// one would turn a small file into millions of list entries, each read and each added to
// the font table.
constexpr int kMaxCollectionFaces = 1024;

// Whether the font file at `path` is a collection: it starts with a whole collection
// header of version 1 or 2 (which may still list no face that can be read).
bool IsFontCollection(const std::string& path);

// The number of faces of the font file at `path`: 1 for a TrueType or OpenType file, the
// number of faces a collection lists (at most kMaxCollectionFaces, and only as many as the
// file holds offsets for), 0 when the file cannot be opened or is none of these. A face
// counted here may still fail to read, when the collection points it at nothing sensible.
int CountFontFaces(const std::string& path);

// Reads the eight English names of face `faceIndex` of the font file at `path` into
// `table`. Result codes as ReadTrueTypeNames; kTTFBadVersion also when the file has no
// face `faceIndex`. On an error `table` is left unchanged.
int ReadFontFaceNames(const std::string& path, int faceIndex, TTTFNameTable& table);

// The Microsoft English full name of face `faceIndex` of the font file at `path`, as
// ReadTrueTypeFullName gives it, or kBadFontName.
std::string ReadFontFaceFullName(const std::string& path, int faceIndex);

// The same four over a font file already in memory (tests and fuzzing).
bool IsFontCollectionFromMemory(std::span<const unsigned char> file);
int CountFontFacesFromMemory(std::span<const unsigned char> file);
int ReadFontFaceNamesFromMemory(std::span<const unsigned char> file, int faceIndex,
                                TTTFNameTable& table);
std::string ReadFontFaceFullNameFromMemory(std::span<const unsigned char> file, int faceIndex);
