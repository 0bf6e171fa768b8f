// libFuzzer target: any bytes as the settings file, loaded by the control
// panel as start-up loads it. A rejected file must leave the settings as they
// were; an accepted one must hold every slot set-up reads and must store back
// (as quitting stores it) to a file that loads to the same settings.
//
// Built with -DTALLIX_FUZZ=ON and clang; scripts/run-fuzz runs it.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "AppTypes.h"
#include "Stream.h"
#include "myApp.h"

namespace {

struct Settings {
    QList<qint32> colors;
    QList<QByteArray> faces;
    QList<qint32> sizes;
    QList<qint32> timings;

    bool operator==(const Settings&) const = default;
};

Settings Take(const myApp& p)
{
    return {p.colors, p.fontFaces, p.fontSizes, p.timings};
}

void Put(myApp& p, const Settings& s)
{
    p.colors = s.colors;
    p.fontFaces = s.faces;
    p.fontSizes = s.sizes;
    p.timings = s.timings;
}

void Require(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_settings: %s\n", what);
        std::abort();
    }
}

QApplication* application = nullptr;
QTemporaryDir* folder = nullptr;
myApp* panel = nullptr;
Settings inUse;

void WriteFile(const uint8_t* data, size_t size)
{
    QFile f(folder->filePath(QStringLiteral("tallix.cfg")));
    Require(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the settings file");
    Require(f.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size),
            "cannot write the settings file");
}

// One load of the file over the given settings, checked.
void LoadOver(const uint8_t* data, size_t size, const Settings& before)
{
    WriteFile(data, size);
    Put(*panel, before);
    if (!panel->LoadSettings()) {
        Require(Take(*panel) == before, "a rejected file changed the settings");
        return;
    }
    const Settings loaded = Take(*panel);
    Require(loaded.colors.size() >= CS_BACKGROUND + 3 && loaded.faces.size() >= ScoreFont + 1
                && loaded.sizes.size() >= ScoreFont + 1 && loaded.timings.size() >= 3,
            "an accepted file lacks slots that set-up reads");

    Require(panel->StoreSettings(), "storing the settings failed");
    Put(*panel, before == inUse ? Settings{} : inUse);
    Require(panel->LoadSettings(), "the stored settings were rejected");
    Require(Take(*panel) == loaded, "the stored settings load to other values");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    (void)argc;
    application = new QApplication(qtArgc, qtArgv);

    folder = new QTemporaryDir;
    Require(folder->isValid(), "no temporary folder");
    SetConfigFileForTest(folder->filePath(QStringLiteral("tallix.cfg")));
    std::atexit([] { folder->remove(); });

    panel = new myApp;
    panel->SetDefaultSettings();
    // Settings in use that differ from the defaults in every vector, with a
    // face name long enough to need the long length form.
    panel->colors[0] = 7;
    panel->fontFaces[1] = QByteArray(300, 'F');
    panel->fontSizes[5] = 1500;
    panel->timings[2] = 24;
    inUse = Take(*panel);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // As at start-up (nothing loaded yet), and over settings in use.
    LoadOver(data, size, Settings{});
    LoadOver(data, size, inUse);
    return 0;
}
