#pragma once

#include <QString>

// Small media files made for the tests.
namespace KyTestMedia {
// An MP4 recording of the given length: H.264 (a moving ball) and, when asked, AAC.
bool makeRecording(const QString &path, int seconds, bool audio);
// A WAV file: sound only, no picture.
bool makeWav(const QString &path, int seconds);
} // namespace KyTestMedia
