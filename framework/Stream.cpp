/*
 * Implements a two-way binary serialiser: one Stream either appends to an in-memory buffer
 * (default constructor) or reads from given bytes, and the same Serialize-style callback drives
 * both directions through operator% and Pack. A read that runs past the end sets an error flag
 * that nothing clears, and the position then stays at the end, so every later read also fails.
 * StreamList, the envelope functions and the file functions build on these primitives.
 * StoreAsBytes and LoadFromBytes wrap the callback's output between markers and a length word, and
 * the file functions default to ConfigFile, which tests can redirect.
 */
#include "Stream.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

Stream::Stream() = default;

Stream::Stream(const QByteArray& bytes)
    : data(bytes), loading(true)
{
}

void Stream::Put(const char* bytes, qsizetype n)
{
    // A loading stream drops written bytes, so calling Put on it changes nothing.
    if (!loading)
        data.append(bytes, n);
}

void Stream::PutByte(int b)
{
    // Only the low eight bits are kept: 256 is stored as 0 and 0x1FF as 0xFF.
    const char c = char(b & 0xFF);
    Put(&c, 1);
}

void Stream::Put32le(qint32 v)
{
    const quint32 u = quint32(v);
    // Little-endian byte order: 0x12345678 is written as 78 56 34 12.
    const char b[4] = {char(u & 0xFF), char((u >> 8) & 0xFF), char((u >> 16) & 0xFF), char((u >> 24) & 0xFF)};
    Put(b, 4);
}

QByteArray Stream::Get(qsizetype n)
{
    // On a short read the remaining bytes are returned and the position jumps to the end. With 3
    // bytes left, Get(4) gives those 3 and sets the error.
    if (n < 0 || pos + n > data.size()) {
        error = true;
        QByteArray rest = data.mid(pos);
        pos = data.size();
        return rest;
    }
    QByteArray out = data.mid(pos, n);
    pos += n;
    return out;
}

int Stream::GetByte()
{
    if (pos >= data.size()) {
        error = true;
        return -1;
    }
    // The quint8 cast maps bytes 0x80..0xFF to 128..255 instead of negative values, which keeps -1
    // free to mean end of data.
    return quint8(data.at(pos++));
}

qint32 Stream::Get32le()
{
    const QByteArray b = Get(4);
    // Get has already set the error here; 0 is only a filler value.
    if (b.size() < 4)
        return 0;
    const quint32 u = quint32(quint8(b[0])) | (quint32(quint8(b[1])) << 8) | (quint32(quint8(b[2])) << 16)
                      | (quint32(quint8(b[3])) << 24);
    return qint32(u);
}

void Stream::Pack(qint32& count)
{
    if (loading) {
        const int b = GetByte();
        if (b < 0)
            return;
        // If the 32-bit word after the 255 escape is cut short, count becomes 0 and the stream is
        // in error.
        count = b == 255 ? Get32le() : b;
    } else if (count >= 0 && count <= 254) {
        PutByte(count);
    } else {
        PutByte(255);
        Put32le(count);
    }
}

Stream& Stream::operator%(qint32& v)
{
    if (loading) {
        const qint32 read = Get32le();
        // On a failed read v keeps its previous value.
        if (!error)
            v = read;
    } else {
        Put32le(v);
    }
    return *this;
}

Stream& Stream::operator%(bool& v)
{
    if (loading) {
        const int b = GetByte();
        // Any non-zero byte loads as true.
        if (b >= 0)
            v = b != 0;
    } else {
        PutByte(v ? 1 : 0);
    }
    return *this;
}

Stream& Stream::operator%(QByteArray& text)
{
    if (loading) {
        const int b = GetByte();
        if (b < 0)
            return *this;
        // The reader accepts any direct length byte 0..254, although the writer only uses it up to
        // 126.
        const qint32 len = b == 255 ? Get32le() : b;
        if (error || len < 0) {
            error = true;
            return *this;
        }
        QByteArray read = Get(len);
        if (!error)
            text = read.isNull() ? QByteArray("") : read;
    } else {
        const qsizetype len = text.size();
        // A 200-byte text is stored as FF C8 00 00 00 followed by its 200 bytes.
        if (len <= 126) {
            PutByte(int(len));
        } else {
            PutByte(255);
            Put32le(qint32(len));
        }
        Put(text);
    }
    return *this;
}

namespace {

template <class T>
void StreamList(Stream& s, QList<T>& v)
{
    // Writes size + 1, so an empty list is stored as the single byte 01.
    qint32 n = qint32(v.size()) + 1;
    s.Pack(n);
    if (s.IsError())
        return;
    if (s.IsLoading()) {
        // The stored count is the size plus one: below 1 it is damage, and
        // taking one off INT_MIN would overflow.
        if (n < 1) {
            s.SetError();
            return;
        }
        --n;
        // A count can never exceed the bytes left: each element takes one.
        if (n > s.GetResult().size() - s.GetPos()) {
            s.SetError();
            return;
        }
        QList<T> read;
        read.reserve(n);
        // Reading stops at the first error; a partly read list is thrown away and v stays as it
        // was.
        for (qint32 i = 0; i < n && !s.IsError(); ++i) {
            T x{};
            s % x;
            read.append(x);
        }
        if (!s.IsError())
            v = read;
    } else {
        for (T& x : v)
            s % x;
    }
}

constexpr char kStartMarker[] = "data";
constexpr char kEndMarker[4] = {'e', 'n', 'd', '\0'};

// Empty until SetConfigFileForTest sets it; ConfigFile returns it whenever it is not empty.
QString& ConfigOverride()
{
    static QString path;
    return path;
}

} // namespace

void StreamContainer(Stream& s, QList<qint32>& v)
{
    StreamList(s, v);
}

void StreamContainer(Stream& s, QList<QByteArray>& v)
{
    StreamList(s, v);
}

QByteArray StoreAsBytes(const SerializeFn& serialize)
{
    Stream s;
    // With empty content the result is "data", "end\0" and the word 8 (the length written before
    // it), 12 bytes in all.
    s.Put(kStartMarker, 4);
    serialize(s);
    s.Put(kEndMarker, 4);
    s.Put32le(qint32(s.GetResult().size()));
    return s.GetResult();
}

bool LoadFromBytes(const SerializeFn& serialize, const QByteArray& bytes)
{
    // Keep the present state so that a rejected file changes nothing.
    const QByteArray backup = StoreAsBytes(serialize);
    auto load = [&serialize](const QByteArray& b) {
        Stream s(b);
        // Each marker is compared as four bytes, so the end marker's trailing NUL must match too.
        if (s.Get(4) != QByteArray(kStartMarker, 4))
            return false;
        serialize(s);
        if (s.IsError())
            return false;
        if (s.Get(4) != QByteArray(kEndMarker, 4))
            return false;
        // The stored word must equal the position right after "end\0", which is the length
        // StoreAsBytes wrote.
        const qint32 length = qint32(s.GetPos());
        const qint32 word = s.Get32le();
        return !s.IsError() && word == length;
    };
    if (load(bytes))
        return true;
    // Reloading the backup puts back whatever the callback had stored before the call; its result
    // is not checked.
    load(backup);
    return false;
}

bool StoreToFile(const SerializeFn& serialize, const QString& path)
{
    QSaveFile file(path.isEmpty() ? ConfigFile() : path);
    // The atomic replace needs a new file in the folder; where the folder is
    // read-only but the file itself is writable (a shared install), write
    // the file in place rather than lose the settings.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = StoreAsBytes(serialize);
    // After a short write the save is cancelled, so the existing file is left untouched.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool LoadFromFile(const SerializeFn& serialize, const QString& path)
{
    QFile file(path.isEmpty() ? ConfigFile() : path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return LoadFromBytes(serialize, file.readAll());
}

QString ConfigFile()
{
    if (!ConfigOverride().isEmpty())
        return ConfigOverride();
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    // For an executable /opt/app/tool.bin this gives /opt/app/tool.cfg; completeBaseName drops
    // only the last suffix.
    return QDir(exe.absolutePath()).filePath(exe.completeBaseName() + QStringLiteral(".cfg"));
}

void SetConfigFileForTest(const QString& path)
{
    ConfigOverride() = path;
}
