/*
 * Makes small MP4 and WAV files by running GStreamer pipelines. Each maker writes a launch
 * description whose buffer count sets the length, and run() plays it until the end of the stream,
 * so a file is finished when true comes back.
 */
#include "KyTestMedia.h"

#include <QFile>
#include <gst/gst.h>

namespace KyTestMedia {

namespace {
bool run(const QString &launch)
{
    gst_init(nullptr, nullptr);
    GError *error = nullptr;
    GstElement *pipeline = gst_parse_launch(launch.toUtf8().constData(), &error);
    if (!pipeline) {
        g_clear_error(&error);
        return false;
    }
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus *bus = gst_element_get_bus(pipeline);
    // The pipeline may only be stopped after the end of stream, because mp4mux completes the file
    // at that point. An error, or 60 seconds without either message (a null result), counts as
    // failure.
    GstMessage *message
        = gst_bus_timed_pop_filtered(bus, 60 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    const bool ok = message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
    if (message)
        gst_message_unref(message);
    gst_object_unref(bus);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return ok;
}
} // namespace

bool makeRecording(const QString &path, int seconds, bool audio)
{
    QString launch
        = QStringLiteral("videotestsrc num-buffers=%1 pattern=ball ! "
                         "video/x-raw,format=I420,width=320,height=240,framerate=30/1 ! x264enc speed-preset=ultrafast "
                         "key-int-max=15 ! h264parse ! mp4mux name=mux ! filesink location=\"%2\"")
              .arg(seconds * 30)
              .arg(path);
    // Sound is counted in buffers of 1024 samples, rounded down: 2 seconds give 96000 / 1024 = 93
    // buffers, or 1.984 seconds, a little less than the 60 pictures last.
    if (audio)
        launch += QStringLiteral(" audiotestsrc num-buffers=%1 samplesperbuffer=1024 ! "
                                 "audio/x-raw,rate=48000,channels=2 ! audioconvert ! voaacenc ! mux.")
                      .arg(seconds * 48000 / 1024);
    return run(launch);
}

bool makeWav(const QString &path, int seconds)
{
    return run(QStringLiteral("audiotestsrc num-buffers=%1 ! audio/x-raw,format=S16LE,rate=48000,channels=2 ! "
                              "wavenc ! filesink location=\"%2\"")
                   .arg(seconds * 48000 / 1024)
                   .arg(path));
}

} // namespace KyTestMedia
