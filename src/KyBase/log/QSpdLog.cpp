/*
 * Takes over Qt's message handler and passes each message on to a spdlog logger. init() builds the
 * sinks picked by the flags, registers a logger over them, publishes it through an atomic pointer
 * and only then installs the handler. From there messageHandler() runs on whichever thread logs,
 * maps Qt's type to a spdlog level and needs no lock of its own, as the sinks are the "_mt" kinds
 * that lock themselves. A further init() switches the pointer to a new logger, while the former
 * one stays in the kept list.
 */
#include "log/QSpdLog.h"

#include <spdlog/cfg/helpers.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/daily_file_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <mutex>
#include <vector>

namespace {

// Read by the handler on every thread without a lock: set before the handler is installed.
std::atomic<spdlog::logger *> activeLogger{nullptr};

// Loggers are never destroyed, so a thread still inside the handler keeps a valid one.
std::vector<std::shared_ptr<spdlog::logger>> &keptLoggers()
{
    static std::vector<std::shared_ptr<spdlog::logger>> loggers;
    return loggers;
}

// Clears *known for a type outside Qt's five, and the handler then drops the message; the level
// returned with it has no meaning.
spdlog::level::level_enum levelFor(QtMsgType type, bool *known)
{
    *known = true;
    switch (type) {
    case QtDebugMsg:
        return spdlog::level::debug;
    case QtInfoMsg:
        return spdlog::level::info;
    case QtWarningMsg:
        return spdlog::level::warn;
    case QtCriticalMsg:
        return spdlog::level::err;
    case QtFatalMsg:
        return spdlog::level::critical;
    }
    *known = false;
    return spdlog::level::off;
}

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    spdlog::logger *logger = activeLogger.load(std::memory_order_acquire);
    if (!logger)
        return;
    bool known = false;
    const spdlog::level::level_enum level = levelFor(type, &known);
    if (!known)
        return;
    // Qt's own libraries log without a context; spdlog then leaves the place out.
    const spdlog::source_loc where = context.file
        ? spdlog::source_loc{context.file, context.line, context.function ? context.function : ""}
        : spdlog::source_loc{};
    // Named, not a temporary inside the call, because the string view below only points into its
    // bytes.
    const QByteArray utf8 = text.toUtf8();
    // Passed as a plain view, the text is not read as a format string, so braces in a message are
    // logged as they stand.
    logger->log(where, level, spdlog::string_view_t(utf8.constData(), std::size_t(utf8.size())));
    // Qt aborts right after a fatal message; without this the reason would stay in the buffer.
    if (type == QtFatalMsg)
        logger->flush();
}

using SinkMaker = std::function<spdlog::sink_ptr(const std::string &)>;

struct SinkEntry
{
    int flag;
    SinkMaker make;
};

const std::vector<SinkEntry> &sinkTable()
{
    using namespace spdlog::sinks;
    static const std::vector<SinkEntry> table = {
        {QSpdLog::StdoutPlain, [](const std::string &) { return std::make_shared<stdout_sink_mt>(); }},
        {QSpdLog::StdoutColour,
            [](const std::string &) { return std::make_shared<stdout_color_sink_mt>(spdlog::color_mode::automatic); }},
        {QSpdLog::StderrPlain, [](const std::string &) { return std::make_shared<stderr_sink_mt>(); }},
        {QSpdLog::StderrColour,
            [](const std::string &) { return std::make_shared<stderr_color_sink_mt>(spdlog::color_mode::automatic); }},
        {QSpdLog::DailyFile,
            [](const std::string &file) {
                // Hour 0 and minute 0 set the change of file at midnight; false appends to an
                // existing file instead of truncating it.
                return std::make_shared<daily_file_sink_mt>(file, 0, 0, false, QSpdLog::DailyFiles);
            }},
        {QSpdLog::RotatingFile,
            [](const std::string &file) {
                // The last argument, false, continues the existing file at start instead of
                // rotating it at once.
                return std::make_shared<rotating_file_sink_mt>(
                    file, QSpdLog::RotateBytes, QSpdLog::RotatedFiles, false);
            }},
    };
    return table;
}

} // namespace

QSpdLog *QSpdLog::instance()
{
    static QSpdLog *const log = new QSpdLog;
    return log;
}

void QSpdLog::init(const std::string &fileName, int flags, int level)
{
    // Out-of-range levels are clamped: 9 becomes 6 (off) and -1 becomes 0 (trace).
    const auto logLevel = spdlog::level::level_enum(qBound(0, level, int(spdlog::level::off)));
    std::vector<spdlog::sink_ptr> sinks;
    for (const SinkEntry &entry : sinkTable()) {
        // Flags combine: 0x22 gives the coloured stdout sink and the daily file.
        if (!(flags & entry.flag))
            continue;
        // A sink that cannot be made, such as a file that does not open, is reported on stdout and
        // left out; the others still work.
        try {
            spdlog::sink_ptr sink = entry.make(fileName);
            sink->set_pattern(Pattern);
            sink->set_level(logLevel);
            sinks.push_back(std::move(sink));
        } catch (const std::exception &error) {
            std::cout << error.what() << std::endl;
        }
    }

    auto logger = std::make_shared<spdlog::logger>(LoggerName, sinks.begin(), sinks.end());
    logger->set_level(logLevel);
    // register_logger() throws when the name is taken, so a second init() must drop the former
    // entry first.
    spdlog::drop(LoggerName);
    spdlog::register_logger(logger);
    keptLoggers().push_back(logger);

    // Comes after registration so that it can reach this logger. A line must pass logger and sinks
    // alike: with level 2, "debug" here still leaves debug lines stopped by the sinks.
    if (const char *env = std::getenv("SPDLOG_LEVEL"))
        spdlog::cfg::helpers::load_levels(env); // ignores empty, over-long and unknown entries

    // Pairs with the acquire in the handler: a thread that sees the pointer also sees the finished
    // logger.
    activeLogger.store(logger.get(), std::memory_order_release);
    qInstallMessageHandler(messageHandler);
}

void QSpdLog::flush()
{
    // Before the first init() there is no logger and nothing happens.
    if (spdlog::logger *logger = activeLogger.load(std::memory_order_acquire))
        logger->flush();
}
