#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

// Binary stream with the framework's serialisation layout: little-endian
// integers, packed counts (one byte up to 254, else 0xFF and 32 bits) and
// texts (one length byte up to 126, else 0xFF and a 32-bit length).
// One object either stores or loads; Serialize-style code asks IsLoading().
class Stream {
public:
    // A storing stream that collects bytes in memory.
    Stream();
    // A loading stream that reads the given bytes.
    explicit Stream(const QByteArray& data);

    bool IsLoading() const { return loading; }
    bool IsStoring() const { return !loading; }
    bool IsError() const { return error; }
    void SetError() { error = true; }
    bool IsEof() const { return pos >= data.size(); }
    qsizetype GetPos() const { return loading ? pos : data.size(); }

    const QByteArray& GetResult() const { return data; }

    void Put(const char* bytes, qsizetype n);
    void Put(const QByteArray& bytes) { Put(bytes.constData(), bytes.size()); }
    void PutByte(int b);
    void Put32le(qint32 v);
    // Reads n bytes; sets the error and gives fewer on early end.
    QByteArray Get(qsizetype n);
    int GetByte(); // -1 and error at the end
    qint32 Get32le();

    // Packed count in either direction.
    void Pack(qint32& count);
    // Serialisation of one value in either direction.
    Stream& operator%(qint32& v);
    Stream& operator%(QByteArray& text);
    Stream& operator%(bool& v);

private:
    QByteArray data;
    qsizetype pos = 0;
    bool loading = false;
    bool error = false;
};

// A container as the framework streams it: packed (count + 1), then the
// elements. On loading a stored count below 1 is an error.
void StreamContainer(Stream& s, QList<qint32>& v);
void StreamContainer(Stream& s, QList<QByteArray>& v);

using SerializeFn = std::function<void(Stream&)>;

// The framework's file envelope: "data", the content, "end\0" and the length
// of everything before it. Storing replaces the file atomically, or writes
// it in place where its folder does not allow a new file.
QByteArray StoreAsBytes(const SerializeFn& serialize);
bool LoadFromBytes(const SerializeFn& serialize, const QByteArray& bytes);
bool StoreToFile(const SerializeFn& serialize, const QString& path = QString());
// On failure the serialised state is put back as it was before the call.
bool LoadFromFile(const SerializeFn& serialize, const QString& path = QString());

// The default settings file: beside the executable, named after it with ".cfg".
QString ConfigFile();
// Tests point the default settings file elsewhere; an empty path restores it.
void SetConfigFileForTest(const QString& path);
