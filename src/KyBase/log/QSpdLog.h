#pragma once

#include <QObject>

#include <string>

// Routes every Qt message (any thread) into one spdlog logger, "multi_sink", over the
// sinks chosen by flag bits. Lines carry time, thread, milliseconds since the previous
// line, and the file, line and function of the call site; no level name.
class QSpdLog : public QObject
{
    Q_OBJECT
public:
    enum SinkFlag : int {
        StdoutPlain = 0x01,
        StdoutColour = 0x02,
        StderrPlain = 0x04,
        StderrColour = 0x10,
        DailyFile = 0x20,    // base_YYYY-MM-DD.ext, a new file at midnight, seven kept
        RotatingFile = 0x40, // rotated at 10 MiB, ten rotated files kept beside it
    };

    static constexpr const char *LoggerName = "multi_sink";
    static constexpr const char *Pattern = "[%Y%m%d %H:%M:%S.%e][TID %t][ET %o][%s:%# %!]: %v";
    static constexpr std::size_t RotateBytes = 10 * 1024 * 1024;
    static constexpr std::size_t RotatedFiles = 10;
    static constexpr std::uint16_t DailyFiles = 7;

    static QSpdLog *instance();

    // fileName in the local 8-bit encoding (QFile::encodeName); level in spdlog's numbers,
    // 0 trace to 6 off. SPDLOG_LEVEL, when set, overrides the logger's level (not the sinks').
    // Installs the message handler.
    void init(const std::string &fileName, int flags, int level);
    void flush();

private:
    QSpdLog() = default;
};
