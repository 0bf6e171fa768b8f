#pragma once

#include <QImage>
#include <QString>

class Iml;

// The library's image list: 20 tool icons of 16 x 16 and the 264 x 191
// placeholder "noimage", by index:
//  0 addbox, 1 addfield, 2 disk, 3 addimage, 4 addlabel, 5 data,
//  6 fileproperty, 7 noimage, 8 filenew, 9 fileopen, 10 filesave,
//  11 fileexit, 12 editcut, 13 editcopy, 14 editpaste, 15 editdelete,
//  16 box, 17 property, 18 cancel, 19 bullet_wrench, 20 cross.
// Every operation goes through Iml(), so whichever runs first builds the list.
class kelImage {
public:
    // The one list object, built on first use.
    static ::Iml& Iml();

    // An empty image for an index outside 0 .. 20 or an unknown name.
    static QImage Get(int index);
    static QImage Get(const char* name);
    static QImage Get(const QString& name);

    // Replaces a picture for the rest of the run; an index outside 0 .. 20 or
    // an unknown name is ignored.
    static void Set(int index, const QImage& image);
    static void Set(const char* name, const QImage& image);

    // The index of a name (exact, case-sensitive), or -1. A null pointer
    // counts as the empty name.
    static int Find(const char* name);
    static int Find(const QString& name);
};

// Registers the list under the name "kelImage" (see GetRegisteredIml); run at
// start-up together with the library's translation tables.
void RegisterKelImage();
