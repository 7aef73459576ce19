#pragma once

#include <QMap>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <vector>

struct mpv_handle;
struct mpv_render_context;
struct mpv_event;
struct MpvApi;
class MpvVideoSurface;

// Owns one libmpv player and draws its video through libmpv's OpenGL render API. States:
// 0 stopped, 1 playing, 2 paused; durations and positions in whole milliseconds.
// libmpv is loaded in the background: orders given before it is there wait for it, in order,
// and reading a property meanwhile gives nothing. The OpenGL surface is made for the first
// file loaded and a file waits for it: until then the widget is plain black, so a window
// that shows it but plays nothing is not composed through OpenGL.
class MpvWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MpvWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~MpvWidget() override;

    void setPlayFile(const QString &path);
    void command(const QVariant &args);
    void setMpvProperty(const QString &name, const QVariant &value);
    QVariant getMpvProperty(const QString &name) const;
    void setPause(bool paused);
    void setState(int value) { playState = value; }
    int state() const { return playState; }
    QSize sizeHint() const override { return {480, 270}; }

    // Handles one event as libmpv delivers it; public so that a caller can replay events.
    void handleEvent(const mpv_event *event);
    // True once libmpv is loaded and this widget's player made.
    bool isReady() const { return mpv != nullptr; }
    // True once the OpenGL surface for the video exists.
    bool hasVideoSurface() const { return surface != nullptr; }

signals:
    void durationChanged(qlonglong value);
    void positionChanged(qlonglong value);
    void durationFileChanged(qlonglong value, QString fileName);
    void positionFileChanged(qlonglong value, QString fileName);
    void stateChanged(int state);
    void stateFileChanged(int state, QString fileName);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private Q_SLOTS:
    void on_mpv_events();
    void maybeUpdate();

private:
    QString currentName() const { return entries.value(currentEntryId); }
    static void onMpvWakeup(void *context);
    static void onRenderUpdate(void *context);
    friend class MpvVideoSurface;
    void render();
    void attach(const MpvApi *loaded);
    void surfaceInitialized();
    void createRenderContext();
    // Runs `order` now, or once the player (and, for a file, its surface) is made; dropped
    // when libmpv is missing.
    void whenReady(std::function<void()> order, bool needsSurface = false);
    bool canRun(bool needsSurface) const;
    void runWaiting();

    enum class Library { Loading, Ready, Missing } library = Library::Loading;
    const MpvApi *api = nullptr;
    struct Order
    {
        std::function<void()> run;
        bool needsSurface;
    };
    std::vector<Order> waiting;
    MpvVideoSurface *surface = nullptr;
    bool glReady = false;
    bool renderFailed = false;
    mpv_handle *mpv = nullptr;
    mpv_render_context *renderContext = nullptr;
    int playState = 0;
    qint64 currentEntryId = 0;
    QString fileName;
    QMap<qint64, QString> entries;
};
