// SPDX-License-Identifier: GPL-3.0-or-later
// Input: a picture file's bytes, checked as every kind the loader knows. Each
// check either accepts the bytes or raises its error; a bitmap it accepts has
// pixels unless the file is empty.
#include "Exception.h"
#include "Picture.h"
#include "Require.h"

#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <string>

using Kind = Picture::Kind;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Qt's reader complains about every damaged bitmap; that is expected here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const Kind kind : {Kind::Bitmap, Kind::Icon, Kind::Metafile, Kind::Jpeg}) {
        Picture picture;
        try {
            picture.loadFromBytes(kind, bytes);
        } catch (const Exception&) {
            require(picture.getKind() == Kind::None);
            continue;
        }
        require(picture.getKind() == kind);
        require(kind != Kind::Bitmap || picture.bitmap().isNull() == bytes.empty());
    }
    return 0;
}
