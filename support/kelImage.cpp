#include "kelImage.h"

#include "Iml.h"

// Outside any namespace, as the resource macro requires; referring to the
// resource here also keeps it in the link of the static library.
static void InitKelImageResource()
{
    Q_INIT_RESOURCE(kelImage);
}

namespace {

const char* const kelImageNames[] = {
    "addbox",   "addfield", "disk",       "addimage", "addlabel",      "data",  "fileproperty",
    "noimage",  "filenew",  "fileopen",   "filesave", "fileexit",      "editcut", "editcopy",
    "editpaste", "editdelete", "box",     "property", "cancel",        "bullet_wrench", "cross",
};

constexpr int kelImageCount = int(sizeof(kelImageNames) / sizeof(kelImageNames[0]));
static_assert(kelImageCount == 21);

} // namespace

::Iml& kelImage::Iml()
{
    // The static is built once even under concurrent first use; attaching the
    // pictures only needs the plain flag, as every later use is on the GUI thread.
    static ::Iml list(kelImageNames, kelImageCount);
    static bool attached = false;
    if (!attached) {
        attached = true;
        InitKelImageResource();
        list.SetFolder(QStringLiteral(":/kelImage"));
    }
    return list;
}

QImage kelImage::Get(int index)
{
    return Iml().Get(index);
}

QImage kelImage::Get(const char* name)
{
    return Get(Find(name));
}

QImage kelImage::Get(const QString& name)
{
    return Get(Find(name));
}

void kelImage::Set(int index, const QImage& image)
{
    Iml().Set(index, image);
}

void kelImage::Set(const char* name, const QImage& image)
{
    Set(Find(name), image);
}

int kelImage::Find(const char* name)
{
    return Find(QString::fromUtf8(name ? name : ""));
}

int kelImage::Find(const QString& name)
{
    return Iml().Find(name);
}

void RegisterKelImage()
{
    RegisterIml(QStringLiteral("kelImage"), kelImage::Iml());
}
