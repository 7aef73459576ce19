/*
 * Plays the media core from one JSON state: bus messages and tunnelled requests read and change
 * m_state, and a small picture server answers from m_pictures. A request enters at onHttp, which
 * finds its handler by path in m_routes, runs it and sends the returned object back with the path.
 * Handlers work on copies, because JSON values are copied out of the state, and must put the
 * changed copy back through put or a helper built on it. The page last set also steers requests,
 * since it decides which production or keying flavour is meant when the query has no "mode".
 */
#include "frame/Classroom.h"
#include "frame/ClassroomService.h"
#include "services/StreamLook.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QUrlQuery>
#include <functional>

// The "zududo" application, the media core: HTTP-style requests tunnelled on the bus
// ("http" with an "/action/..." path, answered by an "http" message that carries the path
// and a reply), the core parameters and call books (set ones are echoed to every panel with
// the sender's id), the page shown (reported through the manager's status), and the core's
// own events. Recording and live streaming are the studio service's; the cameras behind
// "/action/actcamera" are the camera service's.
//
// State: two productions ("record", "cross") and two keying flavours ("matting",
// "crossmatting"); what a request sets is what the next get answers. A request without a
// "mode" works on the production of the page last set.
class ZududoService : public ClassroomService
{
public:
    explicit ZududoService(Classroom &room) : ClassroomService(room)
    {
        m_state = initialState();
        on(QStringLiteral("http"), QString(), [this](const QJsonObject &cmd) { onHttp(cmd); });
        on(QStringLiteral("page"), QStringLiteral("set"), [this](const QJsonObject &cmd) {
            // The old page is read before it is overwritten. Going from page 0 to page 3 stores
            // page 3 and last_page 0; setting page 3 once more makes last_page 3 as well.
            const int last = m_state.value(QStringLiteral("page")).toInt();
            const int page = cmd.value(QStringLiteral("data")).toObject().value(QStringLiteral("type")).toInt();
            m_state.insert(QStringLiteral("page"), page);
            m_state.insert(QStringLiteral("last_page"), last);
            reportPage();
        });
        // Sends the page to the manager again without touching last_page, which a second "set" of
        // the same page would change.
        on(QStringLiteral("page"), QStringLiteral("repeat"), [this](const QJsonObject &) { reportPage(); });
        on(QStringLiteral("live_info"), QStringLiteral("set"), [this](const QJsonObject &cmd) {
            m_state.insert(QStringLiteral("live_info"), cmd.value(QStringLiteral("data")));
            reply(QStringLiteral("live_info"), QStringLiteral("set"), cmd.value(QStringLiteral("data")));
        });
        on(QStringLiteral("live_info"), QStringLiteral("get"), [this](const QJsonObject &) {
            reply(QStringLiteral("live_info"), QStringLiteral("get"), m_state.value(QStringLiteral("live_info")));
        });
        on(QStringLiteral("param"), QStringLiteral("get"), [this](const QJsonObject &) {
            reply(QStringLiteral("param"), QStringLiteral("get"),
                QJsonObject{{QStringLiteral("data"), m_state.value(QStringLiteral("params"))}});
        });
        on(QStringLiteral("param"), QStringLiteral("set"), [this](const QJsonObject &cmd) {
            const QJsonObject data = cmd.value(QStringLiteral("data")).toObject();
            QJsonObject params = m_state.value(QStringLiteral("params")).toObject();
            // One parameter is replaced as a whole, with no merging inside it. For example
            // {"param": "poe", "data": 1} turns "poe" from 0 to 1 and leaves the other parameters
            // alone, while a new "ai" object drops whatever keys it does not carry.
            params.insert(data.value(QStringLiteral("param")).toString(), data.value(QStringLiteral("data")));
            m_state.insert(QStringLiteral("params"), params);
            // Every panel hears it; the sender knows its own "app".
            reply(QStringLiteral("param"), QStringLiteral("set"), data);
        });
        on(QStringLiteral("contacts"), QStringLiteral("get"), [this](const QJsonObject &) {
            reply(QStringLiteral("contacts"), QStringLiteral("get"), m_state.value(QStringLiteral("contacts")));
        });
        on(QStringLiteral("contacts"), QStringLiteral("set"), [this](const QJsonObject &cmd) {
            const QJsonObject data = cmd.value(QStringLiteral("data")).toObject();
            QJsonObject books = m_state.value(QStringLiteral("contacts")).toObject();
            // Only the exact text "h323" selects that book; any other or missing protocol goes to
            // the "sip" book. The reply repeats the request data as it came, not the book chosen
            // here.
            const QString protocol = data.value(QStringLiteral("protocol")).toString() == QLatin1String("h323")
                ? QStringLiteral("h323")
                : QStringLiteral("sip");
            books.insert(protocol, data.value(QStringLiteral("data")));
            m_state.insert(QStringLiteral("contacts"), books);
            reply(QStringLiteral("contacts"), QStringLiteral("set"), data);
        });
        buildRoutes();
        // The pictures the panel fetches from the core.
        http(20250).get(QStringLiteral("/res/(.+)"), [this](const ClassroomHttpRequest &request) {
            // The captured part after "/res/" is the key in m_pictures, so a picture can be
            // fetched only under the exact name that makePictures gave it.
            const QString name = request.captures.value(0);
            if (!m_pictures.contains(name))
                return ClassroomHttpReply::error(404, QStringLiteral("no such picture"));
            ClassroomHttpReply reply;
            reply.body = m_pictures.value(name);
            // Only the logos are stored as PNG under a ".png" name; the other pictures are JPEG,
            // so the ending is enough to choose the type.
            reply.contentType = name.endsWith(QLatin1String(".png")) ? "image/png" : "image/jpeg";
            return reply;
        });
        makePictures();
    }

    QString name() const override { return QStringLiteral("zududo"); }
    QStringList apps() const override { return {QStringLiteral("zududo")}; }

private:
    using Query = QUrlQuery;
    // Answers one request path with its reply object.
    using Route = std::function<QJsonObject(const Query &)>;

    QString q(const Query &query, const char *key) const
    {
        // An absent item and an empty one both give an empty string. Where the difference matters,
        // a handler has to ask has() first, or an absent number is read as 0 and an absent flag as
        // false.
        return query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
    }
    bool has(const Query &query, const char *key) const { return query.hasQueryItem(QLatin1String(key)); }
    // Only "true" and "1" count as on, in exactly this spelling; "TRUE", "yes" and an empty text
    // are off.
    static bool truth(const QString &text) { return text == QLatin1String("true") || text == QLatin1String("1"); }

    // Returns a copy, or an empty object if the key is missing or holds something else. Editing
    // the result has no effect on the state until it is handed to put.
    QJsonObject obj(const char *key) const { return m_state.value(QLatin1String(key)).toObject(); }
    void put(const char *key, const QJsonValue &value) { m_state.insert(QLatin1String(key), value); }

    int page() const { return m_state.value(QStringLiteral("page")).toInt(); }
    // The production and keying flavour of the page last shown.
    QString production(const Query &query) const
    {
        // A "mode" in the query outranks the page. Any value other than "cross" means the record
        // production, so "matting" gives "record" here as well.
        if (has(query, "mode"))
            return q(query, "mode") == QLatin1String("cross") ? QStringLiteral("cross") : QStringLiteral("record");
        // Without a "mode", pages 3 and 5 work on the cross production and all other pages,
        // including the initial page 0, on the record one.
        return page() == 3 || page() == 5 ? QStringLiteral("cross") : QStringLiteral("record");
    }
    QString flavour(const Query &query) const
    {
        // Follows the same pattern as production but with its own words: "mode=cross" is not
        // "crossmatting" and therefore gives "matting". Without a "mode", page 4 alone selects
        // "crossmatting".
        if (has(query, "mode"))
            return q(query, "mode") == QLatin1String("crossmatting") ? QStringLiteral("crossmatting")
                                                                     : QStringLiteral("matting");
        return page() == 4 ? QStringLiteral("crossmatting") : QStringLiteral("matting");
    }

    // Builds one window record of a layout. "prio" counts from 1, and setlayoutchanrect depends on
    // that, because it finds a window by prio equal to the request's index plus one.
    static QJsonObject window(const char *source, int prio, bool show, int x, int y, int w, int h)
    {
        return {{QStringLiteral("obj"), QLatin1String(source)}, {QStringLiteral("prio"), prio},
            {QStringLiteral("show"), show}, {QStringLiteral("x"), x}, {QStringLiteral("y"), y},
            {QStringLiteral("w"), w}, {QStringLiteral("h"), h}};
    }

    // Builds the factory state of one production, with "current" naming the active layout. The
    // order of the list matters: "mux", "two", "four" and "pip" take positions 0 to 3 and USER1 to
    // USER4 take 4 to 7, and setfixconfdefault picks the user layouts by these positions. A layout
    // inserted before them would shift what that request returns.
    static QJsonObject productionState(const char *current)
    {
        QJsonArray layouts;
        layouts.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("mux")},
            {QStringLiteral("layout"), QJsonArray{window("view0", 1, true, 0, 0, 3840, 2160)}}});
        // Two half-width windows stand side by side on the 3840 by 2160 canvas. The y of 540
        // centres them, since (2160 - 1080) / 2 = 540.
        layouts.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("two")},
            {QStringLiteral("layout"),
                QJsonArray{
                    window("view0", 1, true, 0, 540, 1920, 1080), window("view1", 2, true, 1920, 540, 1920, 1080)}}});
        layouts.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("four")},
            {QStringLiteral("layout"),
                QJsonArray{window("view0", 1, true, 0, 0, 1920, 1080), window("view1", 2, true, 1920, 0, 1920, 1080),
                    window("view2", 3, true, 0, 1080, 1920, 1080), window("view3", 4, true, 1920, 1080, 1920, 1080)}}});
        // The small window sits in the lower right corner: 2880 + 960 = 3840 and 1620 + 540 =
        // 2160.
        layouts.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("pip")},
            {QStringLiteral("layout"),
                QJsonArray{
                    window("view0", 1, true, 0, 0, 3840, 2160), window("view4", 2, true, 2880, 1620, 960, 540)}}});
        for (int u = 1; u <= 4; ++u) {
            QJsonArray windows;
            const char *const views[] = {"view0", "view1", "view2", "view3", "view4", "view5"};
            // Six windows are laid out in three columns and two rows. Window 4 gets x = (4 % 3) *
            // 1280 = 1280 and y = (4 / 3) * 1080 = 1080, where the integer division gives the row.
            // Only the first two are shown at the start.
            for (int i = 0; i < 6; ++i)
                windows.append(window(views[i], i + 1, i < 2, (i % 3) * 1280, (i / 3) * 1080, 1280, 720));
            layouts.append(QJsonObject{
                {QStringLiteral("name"), QStringLiteral("USER%1").arg(u)}, {QStringLiteral("layout"), windows}});
        }
        return {{QStringLiteral("current"), QLatin1String(current)}, {QStringLiteral("data"), layouts},
            {QStringLiteral("bordershow"), false}, {QStringLiteral("borderwidth"), 4},
            {QStringLiteral("bordercolor"), QStringLiteral("0xffffff")}, {QStringLiteral("background"), false}};
    }

    // Builds the factory state of one keying flavour. "curdata" holds the three layers being
    // edited, "users" holds six presets, and "param", "type" and "alpha" are settings that
    // layerReply leaves out of its answers. Both flavours start from the same values, but each
    // gets its own copy in initialState.
    static QJsonObject keying()
    {
        // Builds a layer fed by a video source. "index" says which source it is, and
        // setmattingsource and setmattingchanobj overwrite it later; "topper" starts as true for
        // the foreground alone.
        auto layer = [](const char *name, int index, bool show, bool top, QRect r) {
            return QJsonObject{{QStringLiteral("name"), QLatin1String(name)},
                {QStringLiteral("source"), QStringLiteral("video")}, {QStringLiteral("index"), index},
                {QStringLiteral("show"), show}, {QStringLiteral("topper"), top}, {QStringLiteral("x"), r.x()},
                {QStringLiteral("y"), r.y()}, {QStringLiteral("w"), r.width()}, {QStringLiteral("h"), r.height()}};
        };
        QJsonArray users;
        for (int u = 1; u <= 6; ++u) {
            // The rectangles are meant for a 1920 by 1080 picture. The figure is centred, with 480
            // left over on both sides of its width of 960, and the foreground ends exactly in the
            // lower right corner, at 1440 + 480 and 810 + 270. The presets with odd numbers,
            // user1, user3 and user5, show the foreground.
            const QRect figure(480, 270, 960, 540);
            const QRect fore(1440, 810, 480, 270);
            users.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("user%1").arg(u)},
                {QStringLiteral("data"),
                    QJsonArray{
                        QJsonObject{{QStringLiteral("name"), QStringLiteral("figure")}, {QStringLiteral("show"), true},
                            {QStringLiteral("x"), figure.x()}, {QStringLiteral("y"), figure.y()},
                            {QStringLiteral("w"), figure.width()}, {QStringLiteral("h"), figure.height()}},
                        QJsonObject{{QStringLiteral("name"), QStringLiteral("foreground")},
                            {QStringLiteral("show"), u % 2 == 1}, {QStringLiteral("x"), fore.x()},
                            {QStringLiteral("y"), fore.y()}, {QStringLiteral("w"), fore.width()},
                            {QStringLiteral("h"), fore.height()}}}}});
        }
        return {{QStringLiteral("current"), QStringLiteral("user1")},
            {QStringLiteral("curdata"),
                QJsonArray{layer("foreground", 4, true, true, QRect(1440, 810, 480, 270)),
                    layer("background", 1, true, false, QRect(0, 0, 1920, 1080)),
                    layer("figure", 0, true, false, QRect(480, 270, 960, 540))}},
            {QStringLiteral("users"), users}, {QStringLiteral("param"), QJsonObject()},
            {QStringLiteral("type"), QStringLiteral("color")},
            {QStringLiteral("alpha"), QJsonObject{{QStringLiteral("enable"), false}, {QStringLiteral("alpha"), 0}}}};
    }

    // Builds the complete starting state. It is static, so it cannot depend on members that are
    // not set up yet. The key names are a contract with the handlers, which look them up as plain
    // strings: a key renamed only here would make obj return an empty object instead of failing.
    static QJsonObject initialState()
    {
        QJsonObject logos;
        const char *const logoNames[] = {"logo0", "logo1", "logo2", "logo3", "logomatting", "logocrossmatting"};
        // The object key and the "name" inside each record are the same text, so a record returned
        // by itself still tells which logo it is. The logos are spaced 400 apart: logo0 starts at
        // x 64, logo1 at 464 and logocrossmatting at 2064. Only logo0 is shown.
        for (int i = 0; i < 6; ++i) {
            logos.insert(QLatin1String(logoNames[i]),
                QJsonObject{{QStringLiteral("name"), QLatin1String(logoNames[i])}, {QStringLiteral("show"), i == 0},
                    {QStringLiteral("position"), QStringLiteral("leftup")}, {QStringLiteral("x"), 64 + i * 400},
                    {QStringLiteral("y"), 64}, {QStringLiteral("w"), 320}, {QStringLiteral("h"), 160}});
        }
        QJsonObject fonts;
        const char *const slotNames[]
            = {"timer", "text0", "text1", "text2", "text3", "text4", "text5", "text6", "text7"};
        // The slots are stacked 150 apart: "timer" stands at y 200, "text0" at 350 and "text7" at
        // 1400. Since "timer" is slot 0, the slot shown at the start, i == 1, is "text0".
        for (int i = 0; i < 9; ++i) {
            fonts.insert(QLatin1String(slotNames[i]),
                QJsonObject{{QStringLiteral("name"), QLatin1String(slotNames[i])}, {QStringLiteral("text"), QString()},
                    {QStringLiteral("size"), 79}, {QStringLiteral("color"), QStringLiteral("0xffffffff")},
                    {QStringLiteral("show"), i == 1}, {QStringLiteral("backgroundshow"), false},
                    {QStringLiteral("backgroundalpha"), 128},
                    {QStringLiteral("backgroundcolor"), QStringLiteral("0x000000")}, {QStringLiteral("x"), 100},
                    {QStringLiteral("y"), 200 + i * 150}, {QStringLiteral("w"), 800}, {QStringLiteral("h"), 120}});
        }
        QJsonArray views;
        // There are seven entries, because the index starts at -1; setlayoutchanobj likewise takes
        // a negative index, which it turns into "viewpvs". Camera control is offered for views 0
        // to 2 only.
        for (int i = -1; i <= 5; ++i) {
            views.append(QJsonObject{{QStringLiteral("index"), i}, {QStringLiteral("enable"), true},
                {QStringLiteral("stat"), QStringLiteral("ok")}, {QStringLiteral("ctrlenable"), i >= 0 && i <= 2},
                {QStringLiteral("hasctrl"), i >= 0 && i <= 2}, {QStringLiteral("extinfo"), false}});
        }
        QJsonArray loop;
        for (int i = 0; i < 6; ++i)
            loop.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("view%1").arg(i)},
                {QStringLiteral("secs"), 30}, {QStringLiteral("enable"), false}});
        QJsonArray trace;
        // Indexes 0 and 1 are marked as supported, 2 and 3 are not, and tracking starts switched
        // off for all four.
        for (int i = 0; i <= 3; ++i)
            trace.append(QJsonObject{
                {QStringLiteral("index"), i}, {QStringLiteral("support"), i < 2}, {QStringLiteral("enable"), false}});
        return {
            {QStringLiteral("page"), 0},
            {QStringLiteral("last_page"), 0},
            {QStringLiteral("layouts"),
                QJsonObject{{QStringLiteral("record"), productionState("mux")},
                    {QStringLiteral("cross"), productionState("four")}}},
            {QStringLiteral("logos"), logos},
            {QStringLiteral("fonts"), fonts},
            {QStringLiteral("oped"),
                QJsonObject{{QStringLiteral("op"),
                                QJsonObject{{QStringLiteral("index"), 0}, {QStringLiteral("secs"), 5},
                                    {QStringLiteral("auto"), false}}},
                    {QStringLiteral("ed"),
                        QJsonObject{{QStringLiteral("index"), 1}, {QStringLiteral("secs"), 5},
                            {QStringLiteral("auto"), false}}},
                    {QStringLiteral("materia"), QJsonObject{{QStringLiteral("index"), 0}}}}},
            {QStringLiteral("effect"),
                QJsonObject{{QStringLiteral("type"), QStringLiteral("gradient")}, {QStringLiteral("speed"), 2}}},
            {QStringLiteral("matting"),
                QJsonObject{{QStringLiteral("matting"), keying()}, {QStringLiteral("crossmatting"), keying()}}},
            {QStringLiteral("views"), views},
            {QStringLiteral("autosw"),
                QJsonObject{{QStringLiteral("record_mode"), QStringLiteral("manual")},
                    {QStringLiteral("cross_mode"), QStringLiteral("manual")}, {QStringLiteral("pptmaxsecs"), 30},
                    {QStringLiteral("pptmaxtoview"), QStringLiteral("none")}}},
            // Every view has its interval, as an appliance keeps them from the factory.
            {QStringLiteral("loopsw"),
                QJsonObject{{QStringLiteral("pptenable"), false}, {QStringLiteral("pptsecs"), 10},
                    {QStringLiteral("data"), loop}}},
            {QStringLiteral("voicesw"), QJsonArray()},
            {QStringLiteral("trace"), trace},
            {QStringLiteral("md"), 50},
            {QStringLiteral("ai"),
                QJsonObject{{QStringLiteral("curmode"), 1},
                    {QStringLiteral("data"),
                        QJsonArray{QJsonObject{{QStringLiteral("mode"), 1},
                            {QStringLiteral("data"),
                                QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("teacher")},
                                               {QStringLiteral("source"), QStringLiteral("VIEW0")}},
                                    QJsonObject{{QStringLiteral("name"), QStringLiteral("student")},
                                        {QStringLiteral("source"), QStringLiteral("view2")}}}}}}}}},
            {QStringLiteral("sources"),
                QJsonObject{{QStringLiteral("sourcelist_record"), QStringLiteral("viewpvs|view0")},
                    {QStringLiteral("sourcelist_cross"), QStringLiteral("viewpvs")},
                    {QStringLiteral("sourcelist_matting"), QStringLiteral("viewpvs|view1")},
                    {QStringLiteral("sourcelist_crossmatting"), QStringLiteral("viewpvs")}}},
            {QStringLiteral("crossmode"), QStringLiteral("SIP")},
            {QStringLiteral("anc"), QStringLiteral("off")},
            {QStringLiteral("inputs"), QJsonObject{{QStringLiteral("mic1"), true}, {QStringLiteral("linein"), false}}},
            {QStringLiteral("outputs"), QJsonObject{{QStringLiteral("lineout"), true}, {QStringLiteral("hdmi"), true}}},
            {QStringLiteral("involume"),
                QJsonObject{{QStringLiteral("volume"), 22.5}, {QStringLiteral("mute"), false}}},
            {QStringLiteral("outvolume"), 30},
            {QStringLiteral("params"),
                QJsonObject{{QStringLiteral("ai"),
                                QJsonObject{{QStringLiteral("behavior"), false}, {QStringLiteral("text"), false}}},
                    {QStringLiteral("matting"), QJsonObject()},
                    {QStringLiteral("logo"), QJsonObject{{QStringLiteral("index"), 1}, {QStringLiteral("pos"), 0}}},
                    {QStringLiteral("ftp"), QJsonObject{{QStringLiteral("turnon"), false}}}, {QStringLiteral("poe"), 0},
                    {QStringLiteral("ai_number"), false}}},
            // One call book a protocol, each with an entry of its own.
            {QStringLiteral("contacts"),
                QJsonObject{{QStringLiteral("h323"),
                                QJsonObject{{QStringLiteral("book"),
                                    QJsonArray{QJsonObject{{QStringLiteral("num"), QStringLiteral("10.77.0.60")},
                                        {QStringLiteral("name"), QStringLiteral("Hall")}}}}}},
                    {QStringLiteral("sip"),
                        QJsonObject{{QStringLiteral("book"),
                            QJsonArray{QJsonObject{{QStringLiteral("num"), QStringLiteral("10.77.0.50")},
                                {QStringLiteral("name"), QStringLiteral("Room 2")}}}}}}}},
            {QStringLiteral("live_info"), QJsonObject()},
            {QStringLiteral("record"), QStringLiteral("stop")},
            {QStringLiteral("live"), QStringLiteral("stop")},
        };
    }

    // Fills m_pictures with plain coloured images, so that the picture server has something to
    // return for the names used by the requests. It runs once, from the constructor, and no
    // request handler changes the table afterwards.
    void makePictures()
    {
        auto picture = [](const QColor &color, const QSize &size, const char *format) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(color);
            QByteArray bytes;
            // The buffer writes straight into `bytes`, and it has to be open for writing before
            // the image is saved into it. What the lambda returns is the encoded file, ready to be
            // used as a reply body.
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, format);
            return bytes;
        };
        const char *const logos[] = {"logo0", "logo1", "logo2", "logo3", "logomatting", "logocrossmatting"};
        for (const char *logo : logos)
            m_pictures.insert(QLatin1String(logo) + QStringLiteral(".png"), picture(Qt::white, QSize(200, 100), "PNG"));
        // The names come out as "picOP0.jpg" to "picMateria3.jpg". The red part grows by 40 with
        // each number, 0, 40, 80 and 120, so that the four pictures of a kind can be told apart.
        const char *const kinds[] = {"OP", "ED", "Materia"};
        for (const char *kind : kinds) {
            for (int i = 0; i < 4; ++i)
                m_pictures.insert(QStringLiteral("pic%1%2.jpg").arg(QLatin1String(kind)).arg(i),
                    picture(QColor(40 * i, 80, 120), QSize(160, 90), "JPG"));
        }
        // These names must match what "/action/uploadmattingpicture" answers: "pic", the layer
        // name, the flavour and ".jpg". A panel can then fetch under "/res/" the name it was told.
        const char *const layers[] = {"picbackgroundmatting.jpg", "picforegroundmatting.jpg",
            "picbackgroundcrossmatting.jpg", "picforegroundcrossmatting.jpg"};
        for (const char *layer : layers)
            m_pictures.insert(QLatin1String(layer), picture(Qt::darkGreen, QSize(192, 108), "JPG"));
        m_pictures.insert(
            QStringLiteral("userdefinelayoutbackgroundrecord.jpg"), picture(Qt::darkBlue, QSize(384, 216), "JPG"));
        m_pictures.insert(
            QStringLiteral("userdefinelayoutbackgroundcross.jpg"), picture(Qt::darkRed, QSize(384, 216), "JPG"));
    }

    // ---- requests ----

    void onHttp(const QJsonObject &cmd)
    {
        // The message carries the path in "api" and the parameters in "query" as one URL query
        // string. The path is looked up exactly, including upper and lower case, as in
        // "/action/getOPEDallinfo".
        const QJsonObject data = cmd.value(QStringLiteral("data")).toObject();
        const QString api = data.value(QStringLiteral("api")).toString();
        const Query query(data.value(QStringLiteral("query")).toString());
        const auto it = m_routes.constFind(api);
        // A route of its own wins without asking the other services. For a path that is not in
        // m_routes, this service keeps silent if another one claims it, and otherwise sends the
        // 404 itself, so that a panel does not wait in vain. "/action/addvideodevice" takes the
        // first way, a path nobody claims takes the second.
        if (it == m_routes.cend() && answeredElsewhere(api))
            return;
        const QJsonObject answer = it != m_routes.cend()
            ? (*it)(query)
            : QJsonObject{{QStringLiteral("code"), 404}, {QStringLiteral("msg"), QStringLiteral("no such api")}};
        // The path and the "cmd" of the request are repeated, so the receiver can match the answer
        // to its question. It goes out after the handler has returned, so an event sent by a
        // handler is on its way before the answer.
        reply(QStringLiteral("http"), cmd.value(QStringLiteral("cmd")).toString(),
            QJsonObject{{QStringLiteral("api"), api}, {QStringLiteral("reply"), answer}});
    }

    bool answeredElsewhere(const QString &api)
    {
        // Goes through the services of the room until one claims the path. This service is
        // skipped, because its own table has already been searched, and a name that yields no
        // service is passed over.
        for (const QString &name : room().serviceNames()) {
            ClassroomService *other = room().service(name);
            if (other && other != this && other->answersApi(api))
                return true;
        }
        return false;
    }

    // Files a handler under its path. A second call with the same path replaces the first handler
    // without notice, so each path should be registered once.
    void route(const char *api, Route handler) { m_routes.insert(QLatin1String(api), std::move(handler)); }

    // One layout object of a production, with its "mode".
    QJsonObject layoutObject(const QString &mode, const QString &name) const
    {
        const QJsonObject prod = obj("layouts").value(mode).toObject();
        for (const QJsonValue &v : prod.value(QStringLiteral("data")).toArray()) {
            QJsonObject layout = v.toObject();
            // Names are compared without regard to case, and the stored spelling is returned:
            // asking for "user1" gives the layout named "USER1". The "mode" is added to the copy
            // only. If nothing matches, the result below still has all three members, with the
            // requested name and an empty window list.
            if (layout.value(QStringLiteral("name")).toString().toLower() == name.toLower()) {
                layout.insert(QStringLiteral("mode"), mode);
                return layout;
            }
        }
        return {
            {QStringLiteral("mode"), mode}, {QStringLiteral("name"), name}, {QStringLiteral("layout"), QJsonArray()}};
    }

    // Changes the windows of one layout of a production in place.
    void editLayout(const QString &mode, const QString &name, const std::function<void(QJsonArray &)> &edit)
    {
        // Everything here is a copy: the productions, the production, its list, the layout and its
        // windows. After `edit` has changed the windows, each level has to be put back into the
        // one above it, down to the final put; leaving out one step would lose the change. `edit`
        // runs before this method returns, so callers may capture their locals by reference. An
        // unknown name means that `edit` is not called and the state keeps its content.
        QJsonObject layouts = obj("layouts");
        QJsonObject prod = layouts.value(mode).toObject();
        QJsonArray list = prod.value(QStringLiteral("data")).toArray();
        for (int i = 0; i < list.size(); ++i) {
            QJsonObject layout = list[i].toObject();
            if (layout.value(QStringLiteral("name")).toString().toLower() != name.toLower())
                continue;
            QJsonArray windows = layout.value(QStringLiteral("layout")).toArray();
            edit(windows);
            layout.insert(QStringLiteral("layout"), windows);
            list[i] = layout;
        }
        prod.insert(QStringLiteral("data"), list);
        layouts.insert(mode, prod);
        put("layouts", layouts);
    }

    QString currentLayout(const QString &mode) const
    {
        // This is the name as the last request spelled it, which is why the lookups that take it
        // ignore case.
        return obj("layouts").value(mode).toObject().value(QStringLiteral("current")).toString();
    }

    QJsonObject withMode(const QString &mode, QJsonObject object) const
    {
        object.insert(QStringLiteral("mode"), mode);
        return object;
    }

    QJsonObject mattingOf(const QString &flavour) const { return obj("matting").value(flavour).toObject(); }
    void setMatting(const QString &flavour, const QJsonObject &value)
    {
        QJsonObject all = obj("matting");
        all.insert(flavour, value);
        put("matting", all);
    }
    // Gives the common answer of the keying requests: "current", "curdata" and "users", with the
    // flavour added as "mode". The three members removed have requests of their own, and since `m`
    // is a copy the state keeps them.
    QJsonObject layerReply(const QString &flavour) const
    {
        QJsonObject m = mattingOf(flavour);
        m.remove(QStringLiteral("param"));
        m.remove(QStringLiteral("alpha"));
        m.remove(QStringLiteral("type"));
        m.insert(QStringLiteral("mode"), flavour);
        return m;
    }
    void editLayer(const QString &flavour, const QString &name, const std::function<void(QJsonObject &)> &edit)
    {
        QJsonObject m = mattingOf(flavour);
        QJsonArray layers = m.value(QStringLiteral("curdata")).toArray();
        for (int i = 0; i < layers.size(); ++i) {
            QJsonObject layer = layers[i].toObject();
            // An empty name stands for every layer. setmattingtoppers and setmattingchanobj rely
            // on this, because they have to look at all layers and decide inside `edit`.
            if (name.isEmpty() || layer.value(QStringLiteral("name")).toString() == name) {
                edit(layer);
                layers[i] = layer;
            }
        }
        m.insert(QStringLiteral("curdata"), layers);
        setMatting(flavour, m);
    }

    // An unknown name gives an empty object rather than an error. If a handler then stores it with
    // setNamed, the table gains a new entry of that name.
    QJsonObject named(const char *table, const QString &name) const { return obj(table).value(name).toObject(); }
    void setNamed(const char *table, const QString &name, const QJsonObject &value)
    {
        QJsonObject all = obj(table);
        all.insert(name, value);
        put(table, all);
    }
    QJsonArray allOf(const char *table) const
    {
        QJsonArray list;
        const QJsonObject all = obj(table);
        // A JSON object is walked in the order of its keys, not in the order of insertion. The
        // captions therefore come out as "text0" to "text7" followed by "timer", although "timer"
        // was inserted first.
        for (auto it = all.begin(); it != all.end(); ++it)
            list.append(it.value());
        return list;
    }

    // Copies the query items named in `keys` into `target`, numbers as numbers.
    void apply(const Query &query, QJsonObject &target, std::initializer_list<const char *> texts,
        std::initializer_list<const char *> numbers, std::initializer_list<const char *> flags)
    {
        // An item missing from the query leaves the old value in place, so a request can change a
        // single field: "show=0&x=100" hides a logo and moves it, but keeps its y and size. The
        // three lists decide the JSON type, so a key in the wrong list would come back to the
        // panel as another type.
        for (const char *k : texts)
            if (has(query, k))
                target.insert(QLatin1String(k), q(query, k));
        for (const char *k : numbers)
            if (has(query, k))
                target.insert(QLatin1String(k), q(query, k).toDouble());
        for (const char *k : flags)
            if (has(query, k))
                target.insert(QLatin1String(k), truth(q(query, k)));
    }

    QJsonObject listReply(const char *key) const
    {
        QJsonArray list;
        const QJsonObject all = obj(key);
        // Turns the table of switches into a list, in key order: {"mic1": true, "linein": false}
        // becomes an entry for "linein" with false, followed by one for "mic1" with true.
        for (auto it = all.begin(); it != all.end(); ++it)
            list.append(QJsonObject{{QStringLiteral("name"), it.key()}, {QStringLiteral("enable"), it.value()}});
        return {{QStringLiteral("list"), list}};
    }
    void setList(const char *key, const QString &names)
    {
        QJsonObject all = obj(key);
        // The list names everything that is to be on, separated by "|", and "none" means nothing.
        // With "mic1|linein" both inputs are on; with "MIC1" only mic1 is, as case is ignored and
        // what is not listed goes off. Only existing keys are walked, so an unknown name adds
        // nothing.
        const QStringList on = names == QLatin1String("none") ? QStringList() : names.split(QLatin1Char('|'));
        for (auto it = all.begin(); it != all.end(); ++it)
            it.value() = on.contains(it.key(), Qt::CaseInsensitive);
        put(key, all);
    }

    // Sends an event of the core: a message of type "mqtt" whose topic says what happened and
    // whose "recv" holds the details. The handlers use it for things that a panel learns beside
    // the direct answer.
    void event(const QString &topic, const QJsonObject &recv)
    {
        reply(QStringLiteral("mqtt"), QStringLiteral("event"),
            QJsonObject{{QStringLiteral("topic"), topic}, {QStringLiteral("recv"), recv}});
    }

    void buildRoutes();

    // ---- the page shown, as the manager reports it (recording and live: the studio) ----

    void toManager(const QJsonObject &members)
    {
        // The page is kept by the manager's state as well, so it is handed over there. In a room
        // without a manager service this does nothing.
        if (ClassroomService *manager = room().service(QStringLiteral("manager")))
            manager->setState(members);
    }

    void reportPage()
    {
        // After going from page 0 to page 3 this sends "type" 3 and "last_type" 0.
        toManager({{QStringLiteral("page"),
            QJsonObject{{QStringLiteral("type"), page()},
                {QStringLiteral("last_type"), m_state.value(QStringLiteral("last_page")).toInt()}}}});
    }

    // Handlers by request path, filled by buildRoutes. They capture `this`, so they must not
    // outlive the service that holds them.
    QHash<QString, Route> m_routes;
    // Encoded image files by the name used after "/res/", ending included.
    QHash<QString, QByteArray> m_pictures;
};

// Registers the handler of each request path. A handler gets the parsed query and returns the
// reply object; it does not send the answer itself, as onHttp does that. Handlers are kept beyond
// this method, so they capture `this` and copies of local values, while the inner lambdas given to
// editLayout and editLayer may capture by reference, because they are finished before the handler
// returns.
void ZududoService::buildRoutes()
{
    // ---- layouts ----
    for (const char *api : {"/action/getrecordviewmainlayoutallinfo", "/action/getcrossviewmainlayoutallinfo"}) {
        // The production is fixed by the path and not by the query or the page. It is captured by
        // value, since each pass of the loop has its own `mode`, which is gone when the handler
        // runs. "background" is taken out of the copy; it is read through its own request.
        const QString mode
            = QLatin1String(api).contains(QLatin1String("cross")) ? QStringLiteral("cross") : QStringLiteral("record");
        route(api, [this, mode](const Query &) {
            QJsonObject prod = obj("layouts").value(mode).toObject();
            prod.insert(QStringLiteral("mode"), mode);
            prod.remove(QStringLiteral("background"));
            return prod;
        });
    }
    route("/action/setlayout", [this](const Query &query) {
        const QString mode = production(query);
        QJsonObject layouts = obj("layouts");
        QJsonObject prod = layouts.value(mode).toObject();
        // The name is stored as it comes, without a check against the list. If no layout has it,
        // the answer carries an empty window list and currentLayout returns this name from then
        // on.
        prod.insert(QStringLiteral("current"), q(query, "layout"));
        layouts.insert(mode, prod);
        put("layouts", layouts);
        return layoutObject(mode, q(query, "layout"));
    });
    route("/action/setlayoutchanattrs", [this](const Query &query) {
        const QString mode = production(query);
        // A layout named in the query is edited without becoming the current one; without a name
        // the current layout is edited.
        const QString name = has(query, "layout") ? q(query, "layout") : currentLayout(mode);
        editLayout(mode, name, [&](QJsonArray &windows) {
            for (int i = 0; i < windows.size(); ++i) {
                QJsonObject w = windows[i].toObject();
                // The sources are numbered by position in the list: "src0" belongs to the first
                // window.
                const QString src = QStringLiteral("src%1").arg(i);
                if (query.hasQueryItem(src))
                    w.insert(QStringLiteral("obj"), query.queryItemValue(src, QUrl::FullyDecoded));
                // The other keys are numbered by the source the window shows, taken after "src"
                // has been applied: the four letters of "view" are cut off and the rest is read as
                // a number. With "src1=view3&x3=100" the second window first becomes "view3" and
                // then takes x 100. A name without a number, such as "viewpvs", reads as 0. The
                // order of the two steps matters, because the old name would look for other keys.
                const QString index = QString::number(w.value(QStringLiteral("obj")).toString().mid(4).toInt());
                for (const char *key : {"prio", "x", "y", "w", "h"}) {
                    const QString k = QLatin1String(key) + index;
                    if (query.hasQueryItem(k))
                        w.insert(QLatin1String(key), query.queryItemValue(k).toInt());
                }
                if (query.hasQueryItem(QStringLiteral("show") + index))
                    w.insert(QStringLiteral("show"), truth(query.queryItemValue(QStringLiteral("show") + index)));
                windows[i] = w;
            }
        });
        return layoutObject(mode, name);
    });
    route("/action/setlayoutchanrect", [this](const Query &query) {
        const QString mode = production(query);
        editLayout(mode, currentLayout(mode), [&](QJsonArray &windows) {
            for (int i = 0; i < windows.size(); ++i) {
                QJsonObject w = windows[i].toObject();
                // The index counts from 0 and "prio" from 1, so index 1 means the window with prio
                // 2. All four coordinates are written together, and one missing from the query
                // becomes 0, so the request has to carry the full rectangle.
                if (w.value(QStringLiteral("prio")).toInt() == q(query, "index").toInt() + 1) {
                    for (const char *key : {"x", "y", "w", "h"})
                        w.insert(QLatin1String(key), q(query, key).toInt());
                }
                windows[i] = w;
            }
        });
        return layoutObject(mode, currentLayout(mode));
    });
    route("/action/setlayoutchanobj", [this](const Query &query) {
        const QString mode = production(query);
        const QPoint p(q(query, "x").toInt(), q(query, "y").toInt());
        editLayout(mode, currentLayout(mode), [&](QJsonArray &windows) {
            for (int i = 0; i < windows.size(); ++i) {
                QJsonObject w = windows[i].toObject();
                const QRect r(w.value(QStringLiteral("x")).toInt(), w.value(QStringLiteral("y")).toInt(),
                    w.value(QStringLiteral("w")).toInt(), w.value(QStringLiteral("h")).toInt());
                // The first window in list order that contains the point gets the new source, and
                // the loop stops there. In the layout "four" the point (2000, 100) lies in the
                // second window, which covers x from 1920 and y from 0. If no window contains the
                // point, nothing changes.
                if (r.contains(p)) {
                    const int index = q(query, "index").toInt();
                    // A negative index selects "viewpvs"; index 2 gives "view2".
                    w.insert(QStringLiteral("obj"),
                        index < 0 ? QStringLiteral("viewpvs") : QStringLiteral("view%1").arg(index));
                    windows[i] = w;
                    break;
                }
            }
        });
        return layoutObject(mode, currentLayout(mode));
    });
    route("/action/swchan", [this](const Query &query) {
        const QString mode = production(query);
        editLayout(mode, QStringLiteral("mux"), [&](QJsonArray &windows) {
            // first() needs at least one window. "mux" starts with exactly one, and the handlers
            // here change windows but neither add nor remove them.
            QJsonObject w = windows.first().toObject();
            w.insert(QStringLiteral("obj"), QStringLiteral("view%1").arg(q(query, "chan").toInt()));
            windows[0] = w;
        });
        // The productions are read only now, after editLayout has stored its change. A copy taken
        // earlier would still hold the old source, and putting it back would undo the switch.
        QJsonObject layouts = obj("layouts");
        QJsonObject prod = layouts.value(mode).toObject();
        prod.insert(QStringLiteral("current"), QStringLiteral("mux"));
        layouts.insert(mode, prod);
        put("layouts", layouts);
        return layoutObject(mode, QStringLiteral("mux"));
    });
    route("/action/setfixconfdefault", [this](const Query &query) {
        const QString mode = production(query);
        QJsonArray fixconfs;
        for (int u = 1; u <= 4; ++u) {
            // The user layouts are taken from a freshly built production, at positions 4 to 7: u =
            // 1 reads position 4, which is USER1, and names it FIXCONF1 in the answer. m_state is
            // not changed by this request, and changes made to the stored user layouts do not show
            // here.
            QJsonObject layout = productionState("mux").value(QStringLiteral("data")).toArray().at(3 + u).toObject();
            layout.insert(QStringLiteral("name"), QStringLiteral("FIXCONF%1").arg(u));
            fixconfs.append(layout);
        }
        return QJsonObject{{QStringLiteral("mode"), mode}, {QStringLiteral("fixconfs"), fixconfs}};
    });
    // Serves both the set and the get request, so that they answer in the same form. The stored
    // members are called "bordershow", "borderwidth" and "bordercolor", but query and answer use
    // the short names. A set writes all three, so one that is left out becomes false, 0 or empty.
    auto border = [this](const Query &query, bool set) {
        const QString mode = production(query);
        QJsonObject layouts = obj("layouts");
        QJsonObject prod = layouts.value(mode).toObject();
        if (set) {
            prod.insert(QStringLiteral("bordershow"), truth(q(query, "show")));
            prod.insert(QStringLiteral("borderwidth"), q(query, "width").toInt());
            prod.insert(QStringLiteral("bordercolor"), q(query, "color"));
            layouts.insert(mode, prod);
            put("layouts", layouts);
        }
        return QJsonObject{{QStringLiteral("mode"), mode},
            {QStringLiteral("show"), prod.value(QStringLiteral("bordershow"))},
            {QStringLiteral("width"), prod.value(QStringLiteral("borderwidth"))},
            {QStringLiteral("color"), prod.value(QStringLiteral("bordercolor"))}};
    };
    route("/action/setlayoutborder", [border](const Query &query) { return border(query, true); });
    route("/action/getlayoutborder", [border](const Query &query) { return border(query, false); });
    // Works like the border pair above, except that the answer gives the mode in capitals,
    // "RECORD" or "CROSS".
    auto background = [this](const Query &query, bool set) {
        const QString mode = production(query);
        QJsonObject layouts = obj("layouts");
        QJsonObject prod = layouts.value(mode).toObject();
        if (set) {
            prod.insert(QStringLiteral("background"), truth(q(query, "show")));
            layouts.insert(mode, prod);
            put("layouts", layouts);
        }
        return QJsonObject{{QStringLiteral("mode"), mode.toUpper()},
            {QStringLiteral("show"), prod.value(QStringLiteral("background"))}};
    };
    route("/action/setlayoutbackgroundshow", [background](const Query &query) { return background(query, true); });
    route("/action/getlayoutbackgroundshow", [background](const Query &query) { return background(query, false); });
    route("/action/uploadlayoutbackground", [this](const Query &query) {
        return QJsonObject{{QStringLiteral("mode"), production(query)}};
    });
    route("/action/setpipobjswap", [this](const Query &) {
        // An empty query is passed on purpose of the page rule: the production always follows the
        // page last set, even if the request carries a "mode".
        const QString mode = production(Query());
        editLayout(mode, QStringLiteral("pip"), [](QJsonArray &windows) {
            if (windows.size() < 2)
                return;
            QJsonObject a = windows[0].toObject(), b = windows[1].toObject();
            // Only the sources change places, while positions, sizes and prio stay with their
            // windows. From the factory state the large window then shows "view4" and the small
            // one "view0"; a second request swaps them back. The old value has to be saved first,
            // because the next line overwrites it.
            const QJsonValue obj = a.value(QStringLiteral("obj"));
            a.insert(QStringLiteral("obj"), b.value(QStringLiteral("obj")));
            b.insert(QStringLiteral("obj"), obj);
            windows[0] = a;
            windows[1] = b;
        });
        return layoutObject(mode, QStringLiteral("pip"));
    });

    // ---- logos and captions ----
    route("/action/getlogoallinfo", [this](const Query &) {
        QJsonArray list;
        // The fixed list gives the four ordinary logos in order. The two keying logos in the same
        // table are left out, as they have requests of their own below.
        for (const char *logo : {"logo0", "logo1", "logo2", "logo3"})
            list.append(named("logos", QLatin1String(logo)));
        return QJsonObject{{QStringLiteral("data"), list}};
    });
    // One handler is enough for both kinds of logo, because they share a table and the "name"
    // tells them apart. The answer is the complete record after the change.
    auto setLogo = [this](const Query &query) {
        const QString name = q(query, "name");
        QJsonObject logo = named("logos", name);
        apply(query, logo, {"position"}, {"x", "y", "w", "h"}, {"show"});
        setNamed("logos", name, logo);
        return logo;
    };
    route("/action/setlogo", setLogo);
    route("/action/setmattinglogo", setLogo);
    route("/action/uploadlogo", [this](const Query &query) { return named("logos", q(query, "name")); });
    route("/action/uploadmattinglogo", [this](const Query &query) { return named("logos", q(query, "name")); });
    route("/action/getmattinglogoallinfo",
        [this](const Query &) { return named("logos", QStringLiteral("logomatting")); });
    route("/action/getcrossmattinglogoallinfo",
        [this](const Query &) { return named("logos", QStringLiteral("logocrossmatting")); });
    route("/action/getfontsallinfo", [this](const Query &) {
        return QJsonObject{{QStringLiteral("data"), allOf("fonts")}};
    });
    route("/action/setfonts", [this](const Query &query) {
        const QString name = q(query, "name");
        QJsonObject font = named("fonts", name);
        apply(query, font, {"text", "color", "backgroundcolor"}, {"size", "x", "y", "backgroundalpha"},
            {"show", "backgroundshow"});
        setNamed("fonts", name, font);
        return font;
    });
    route("/action/movefonts", [this](const Query &query) {
        const QString name = q(query, "name");
        QJsonObject font = named("fonts", name);
        // Here x and y are distances, unlike in setfonts, where they are positions. A caption at x
        // 100 moved by x=-20 ends up at 80, and a missing distance counts as 0.
        font.insert(QStringLiteral("x"), font.value(QStringLiteral("x")).toInt() + q(query, "x").toInt());
        font.insert(QStringLiteral("y"), font.value(QStringLiteral("y")).toInt() + q(query, "y").toInt());
        setNamed("fonts", name, font);
        return font;
    });

    // ---- opening and ending clips, effect ----
    auto oped = [this] {
        // Builds the list that the clip requests share as their answer. The key becomes the "name"
        // in each copy, so the stored records do not need one; key order makes it "ed", "materia",
        // "op".
        QJsonArray list;
        const QJsonObject all = obj("oped");
        for (auto it = all.begin(); it != all.end(); ++it) {
            QJsonObject e = it.value().toObject();
            e.insert(QStringLiteral("name"), it.key());
            list.append(e);
        }
        return QJsonObject{{QStringLiteral("data"), list}};
    };
    // The helper is captured by value, because the local variable ends with this method while the
    // handler stays in m_routes.
    route("/action/getOPEDallinfo", [oped](const Query &) { return oped(); });
    route("/action/setOPEDindex", [this, oped](const Query &query) {
        QJsonObject clip = named("oped", q(query, "name"));
        clip.insert(QStringLiteral("index"), q(query, "index").toInt());
        setNamed("oped", q(query, "name"), clip);
        return oped();
    });
    route("/action/setOPEDdata", [this, oped](const Query &query) {
        QJsonObject clip = named("oped", q(query, "name"));
        // Changes the length and the automatic flag but keeps the clip's index, which setOPEDindex
        // sets.
        clip.insert(QStringLiteral("secs"), q(query, "secs").toInt());
        clip.insert(QStringLiteral("auto"), truth(q(query, "auto")));
        setNamed("oped", q(query, "name"), clip);
        return oped();
    });
    route("/action/actOPED", [this](const Query &query) {
        put("materia_inserted", q(query, "act") == QLatin1String("insert"));
        return QJsonObject();
    });
    route("/action/uploadOPED", [this](const Query &query) {
        return QJsonObject{{QStringLiteral("name"), q(query, "name")}};
    });
    route("/action/geteffect", [this](const Query &) { return obj("effect"); });
    route("/action/seteffect", [this](const Query &query) {
        put("effect",
            QJsonObject{
                {QStringLiteral("type"), q(query, "type")}, {QStringLiteral("speed"), q(query, "speed").toInt()}});
        return QJsonObject();
    });

    // ---- keying ----
    route("/action/getmattingallinfo", [this](const Query &query) { return layerReply(flavour(query)); });
    route("/action/setmattingshow", [this](const Query &query) {
        editLayer(flavour(query), q(query, "name"),
            [&](QJsonObject &l) { l.insert(QStringLiteral("show"), truth(q(query, "show"))); });
        return layerReply(flavour(query));
    });
    route("/action/setmattingsource", [this](const Query &query) {
        editLayer(flavour(query), q(query, "name"), [&](QJsonObject &l) {
            l.insert(QStringLiteral("source"), q(query, "source"));
            l.insert(QStringLiteral("index"), q(query, "index").toInt());
        });
        return layerReply(flavour(query));
    });
    route("/action/setmattingrect", [this](const Query &query) {
        editLayer(flavour(query), q(query, "name"), [&](QJsonObject &l) {
            for (const char *key : {"x", "y", "w", "h"})
                l.insert(QLatin1String(key), q(query, key).toInt());
        });
        return layerReply(flavour(query));
    });
    route("/action/setmattingtoppers", [this](const Query &query) {
        const QString top = q(query, "toppers");
        // A single pass over all layers, asked for by the empty name, sets the flag on the
        // matching layer and clears it on the others, so at most one layer is the topper. A name
        // that matches no layer clears the flag everywhere.
        editLayer(flavour(query), QString(), [&](QJsonObject &l) {
            l.insert(QStringLiteral("topper"), l.value(QStringLiteral("name")).toString() == top);
        });
        return layerReply(flavour(query));
    });
    route("/action/setmattinglayout", [this](const Query &query) {
        QJsonObject m = mattingOf(flavour(query));
        m.insert(QStringLiteral("current"), q(query, "name"));
        setMatting(flavour(query), m);
        return layerReply(flavour(query));
    });
    route("/action/setmattingfixconfdefault", [this](const Query &query) {
        QJsonObject m = mattingOf(flavour(query));
        // Only the presets go back to their factory values; the layers in "curdata", the chosen
        // type and the other settings stay as they are.
        m.insert(QStringLiteral("users"), keying().value(QStringLiteral("users")));
        setMatting(flavour(query), m);
        return layerReply(flavour(query));
    });
    route("/action/setmattingchanobj", [this](const Query &query) {
        const QPoint p(q(query, "x").toInt(), q(query, "y").toInt());
        editLayer(flavour(query), QString(), [&](QJsonObject &l) {
            const QRect r(l.value(QStringLiteral("x")).toInt(), l.value(QStringLiteral("y")).toInt(),
                l.value(QStringLiteral("w")).toInt(), l.value(QStringLiteral("h")).toInt());
            // The point only counts if it lies in the "figure" layer; the other layers are visited
            // but never changed. In the factory state the figure starts at (480, 270) and is 960
            // by 540, so (500, 300) switches its source and (0, 0) does nothing.
            if (r.contains(p) && l.value(QStringLiteral("name")).toString() == QLatin1String("figure"))
                l.insert(QStringLiteral("index"), q(query, "index").toInt());
        });
        return layerReply(flavour(query));
    });
    route("/action/setmattingparam", [this](const Query &query) {
        QJsonObject m = mattingOf(flavour(query));
        QJsonObject param;
        // The whole query becomes the new parameter set, as text and including a "mode" if there
        // is one. The former set is dropped, so a request has to send all values it wants to keep.
        for (const auto &item : query.queryItems(QUrl::FullyDecoded))
            param.insert(item.first, item.second);
        m.insert(QStringLiteral("param"), param);
        setMatting(flavour(query), m);
        return QJsonObject{{QStringLiteral("code"), 0}};
    });
    route("/action/setmattingtype", [this](const Query &query) {
        QJsonObject m = mattingOf(flavour(query));
        m.insert(QStringLiteral("type"), q(query, "mattingtype"));
        setMatting(flavour(query), m);
        return QJsonObject();
    });
    route("/action/actmattingparam", [this](const Query &query) {
        // The core works out a parameter set of its own and reports it.
        event(QStringLiteral("matting.auto.param"),
            QJsonObject{{QStringLiteral("fHMin"), 100}, {QStringLiteral("fHMax"), 140}, {QStringLiteral("fSMax"), 1},
                {QStringLiteral("fVMax"), 1}, {QStringLiteral("nSharpenRange"), 6}, {QStringLiteral("nMorph"), -2}});
        return QJsonObject{{QStringLiteral("mode"), flavour(query)}};
    });
    route("/action/uploadmattingpicture", [this](const Query &query) {
        // Both parts are filled in by one call, so a "%" sign inside the name is not taken for a
        // placeholder. With name "background" and flavour "matting" the result is
        // "picbackgroundmatting.jpg", one of the names made by makePictures.
        return QJsonObject{
            {QStringLiteral("name"), QStringLiteral("pic%1%2.jpg").arg(q(query, "name"), flavour(query))}};
    });
    route("/action/getmattingbackgroundalpha",
        [this](const Query &query) { return mattingOf(flavour(query)).value(QStringLiteral("alpha")).toObject(); });
    route("/action/setmattingbackgroundalpha", [this](const Query &query) {
        QJsonObject m = mattingOf(flavour(query));
        // The pair is replaced as a whole: a request with only "alpha" also sets "enable" to
        // false.
        m.insert(QStringLiteral("alpha"),
            QJsonObject{{QStringLiteral("enable"), truth(q(query, "enable"))},
                {QStringLiteral("alpha"), q(query, "alpha").toDouble()}});
        setMatting(flavour(query), m);
        return QJsonObject();
    });
    route("/action/getuipixelvalue", [](const Query &) {
        return QJsonObject{{QStringLiteral("color"), QStringLiteral("00ff00")}};
    });

    // ---- sources, directing, AI ----
    route("/action/getviewstat", [this](const Query &) {
        return QJsonObject{{QStringLiteral("data"), m_state.value(QStringLiteral("views"))}};
    });
    route("/action/getuithumbnail", [this](const Query &query) {
        const int index = q(query, "index").toInt();
        // Keeps the size between 16 by 9 and 960 by 540 before an image is made from it. A missing
        // or unreadable width counts as 0 and becomes 16, and a request for 1920 by 1080 gets 960
        // by 540.
        const QSize size(qBound(16, q(query, "w").toInt(), 960), qBound(9, q(query, "h").toInt(), 540));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        StreamLook::still(StreamLook::sourceStream(index), size).save(&buffer, "JPG");
        // The image travels inside a JSON message, which cannot hold raw bytes, so the JPEG is
        // sent as base64 text.
        return QJsonObject{
            {QStringLiteral("index"), index}, {QStringLiteral("data"), QString::fromLatin1(bytes.toBase64())}};
    });
    route("/action/getautosw", [this](const Query &) { return obj("autosw"); });
    route("/action/setautosw", [this](const Query &query) {
        QJsonObject sw = obj("autosw");
        // The directing mode is kept for each production separately, under "record_mode" or
        // "cross_mode". The two values for slides below are shared by both, and items missing from
        // the query keep their old value.
        if (has(query, "swmode"))
            sw.insert(production(query) == QLatin1String("cross") ? QStringLiteral("cross_mode")
                                                                  : QStringLiteral("record_mode"),
                q(query, "swmode"));
        if (has(query, "pptmaxsecs"))
            sw.insert(QStringLiteral("pptmaxsecs"), q(query, "pptmaxsecs").toInt());
        if (has(query, "pptmaxtoview"))
            sw.insert(QStringLiteral("pptmaxtoview"), q(query, "pptmaxtoview"));
        put("autosw", sw);
        return sw;
    });
    route("/action/getloopsw", [this](const Query &) { return obj("loopsw"); });
    route("/action/setloopsw", [this](const Query &query) {
        QJsonArray data;
        for (const auto &item : query.queryItems(QUrl::FullyDecoded)) {
            // The views are found through their "...secs" items; "pptsecs" has the same ending but
            // is a setting of its own and is skipped.
            if (!item.first.endsWith(QLatin1String("secs")) || item.first == QLatin1String("pptsecs"))
                continue;
            // Cutting the four letters of "secs" leaves the view's name, which leads to its
            // switch: "view0secs" gives "view0" and then "view0enable". The stored list is
            // replaced by what the query names, so a view without a "secs" item is no longer in
            // it.
            const QString name = item.first.chopped(4);
            data.append(QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("secs"), item.second.toInt()},
                {QStringLiteral("enable"), truth(query.queryItemValue(name + QStringLiteral("enable")))}});
        }
        const QJsonObject loop{{QStringLiteral("pptenable"), truth(q(query, "pptenable"))},
            {QStringLiteral("pptsecs"), q(query, "pptsecs").toInt()}, {QStringLiteral("data"), data}};
        put("loopsw", loop);
        return loop;
    });
    route("/action/getvoicesw", [this](const Query &) {
        return QJsonObject{{QStringLiteral("data"), m_state.value(QStringLiteral("voicesw"))}};
    });
    route("/action/setvoicesw", [this](const Query &query) {
        QJsonArray list;
        // "max" gives the number of rows, and each row has three numbered items, such as "index0",
        // "camno0" and "campos0". The limit of 64 keeps a huge "max" from building a huge list. A
        // missing "max" counts as 0 and empties the list, and a missing item in a row becomes 0.
        for (int i = 0; i < q(query, "max").toInt() && i < 64; ++i) {
            const QString n = QString::number(i);
            list.append(
                QJsonObject{{QStringLiteral("index"), query.queryItemValue(QStringLiteral("index") + n).toInt()},
                    {QStringLiteral("camno"), query.queryItemValue(QStringLiteral("camno") + n).toInt()},
                    {QStringLiteral("campos"), query.queryItemValue(QStringLiteral("campos") + n).toInt()}});
        }
        put("voicesw", list);
        return QJsonObject{{QStringLiteral("data"), list}};
    });
    route("/action/gettraceenable", [this](const Query &) {
        return QJsonObject{{QStringLiteral("data"), m_state.value(QStringLiteral("trace"))}};
    });
    route("/action/settraceenable", [this](const Query &query) {
        QJsonArray trace = m_state.value(QStringLiteral("trace")).toArray();
        for (int i = 0; i < trace.size(); ++i) {
            QJsonObject e = trace[i].toObject();
            // Only the entry with this index changes, but the answer contains the whole list.
            if (e.value(QStringLiteral("index")).toInt() == q(query, "index").toInt())
                e.insert(QStringLiteral("enable"), truth(q(query, "enable")));
            trace[i] = e;
        }
        put("trace", trace);
        return QJsonObject{{QStringLiteral("data"), trace}};
    });
    route("/action/getmdsensitivity", [this](const Query &) {
        return QJsonObject{{QStringLiteral("value"), m_state.value(QStringLiteral("md"))}};
    });
    route("/action/setmdsensitivity", [this](const Query &query) {
        put("md", q(query, "value").toInt());
        return QJsonObject{{QStringLiteral("value"), m_state.value(QStringLiteral("md"))}};
    });
    route("/action/getaiallinfo_new", [this](const Query &) { return obj("ai"); });
    route("/action/setai_new", [this](const Query &query) {
        QJsonObject ai = obj("ai");
        const int mode = q(query, "mode").toInt();
        QJsonArray modes = ai.value(QStringLiteral("data")).toArray();
        // Holds the position of the mode in the list, or -1 as long as it has not been found.
        int at = -1;
        for (int i = 0; i < modes.size(); ++i) {
            if (modes[i].toObject().value(QStringLiteral("mode")).toInt() == mode)
                at = i;
        }
        // A mode that is not known yet is appended with no views, so the code below can treat old
        // and new modes alike. In the factory state only mode 1 exists, so "mode=2" gives a second
        // entry at position 1.
        if (at < 0) {
            modes.append(QJsonObject{{QStringLiteral("mode"), mode}, {QStringLiteral("data"), QJsonArray()}});
            at = modes.size() - 1;
        }
        QJsonObject modeObject = modes[at].toObject();
        QJsonArray views = modeObject.value(QStringLiteral("data")).toArray();
        // The record is built from the query alone and replaces an older one of the same name
        // completely. If "campos" is missing now, a "campos" stored earlier for that name is gone
        // too.
        QJsonObject view{{QStringLiteral("name"), q(query, "name")},
            {QStringLiteral("enable"), truth(q(query, "enable"))}, {QStringLiteral("source"), q(query, "source")}};
        if (has(query, "campos"))
            view.insert(QStringLiteral("campos"), q(query, "campos").toInt());
        bool replaced = false;
        for (int i = 0; i < views.size(); ++i) {
            if (views[i].toObject().value(QStringLiteral("name")).toString()
                == view.value(QStringLiteral("name")).toString()) {
                // Names are unique within a mode only: "teacher" in mode 1 and "teacher" in mode 2
                // are two records. A name not found in this mode is appended after the loop.
                views[i] = view;
                replaced = true;
            }
        }
        if (!replaced)
            views.append(view);
        modeObject.insert(QStringLiteral("data"), views);
        // The views, the mode and the list of modes are copies, so each has to be put back into
        // the next level. The mode just edited also becomes the current one.
        modes[at] = modeObject;
        ai.insert(QStringLiteral("data"), modes);
        ai.insert(QStringLiteral("curmode"), mode);
        put("ai", ai);
        return ai;
    });
    route("/action/getrecordsourcelistallinfo", [this](const Query &) { return obj("sources"); });
    route("/action/setrecordsourcelist", [this](const Query &query) {
        static const char *const keys[]
            = {"sourcelist_record", "sourcelist_matting", "sourcelist_cross", "sourcelist_crossmatting"};
        const int p = page();
        // The page alone decides which list is written; "mode" is not looked at. Page 2 writes the
        // matting list, page 3 the cross list, page 4 the crossmatting list and any other page the
        // record list. The positions in `keys` have to keep this order.
        const char *key = p == 2 ? keys[1] : p == 3 ? keys[2] : p == 4 ? keys[3] : keys[0];
        QJsonObject sources = obj("sources");
        sources.insert(QLatin1String(key), q(query, "sourcelist"));
        put("sources", sources);
        return sources;
    });
    route("/action/actcamera", [this](const Query &query) {
        // The command is passed on as the state "act" of the cameras service. The panel gets the
        // same empty answer whether or not the room has such a service.
        if (ClassroomService *cameras = room().service(QStringLiteral("cameras")))
            cameras->setState({{QStringLiteral("act"),
                QJsonObject{{QStringLiteral("index"), q(query, "index").toInt()},
                    {QStringLiteral("cmd"), q(query, "cmd")}, {QStringLiteral("para1"), q(query, "para1").toInt()}}}});
        return QJsonObject();
    });

    // ---- playback and USB ----
    route("/action/getplaybackinfo", [](const Query &) {
        return QJsonObject{{QStringLiteral("state"), QStringLiteral("stop")}, {QStringLiteral("pos"), 0},
            {QStringLiteral("duration"), 0}};
    });
    // "/action/getusbdiskinfo" is the drives service's.
    route("/action/setuiplayback", [](const Query &) { return QJsonObject(); });
    route("/action/actplayback", [this](const Query &query) {
        // The requested action is itself sent out as the new playback state. getplaybackinfo above
        // does not follow it; its answer is constant.
        event(QStringLiteral("playback.stat"), QJsonObject{{QStringLiteral("stat"), q(query, "act")}});
        return QJsonObject();
    });
    route("/action/setuiexit2empty", [](const Query &) { return QJsonObject(); });

    // ---- calls ----
    route("/action/getcrossglobal", [this](const Query &) {
        return QJsonObject{{QStringLiteral("crossmode"), m_state.value(QStringLiteral("crossmode"))}};
    });
    // The call itself and its far end are the call service's.
    for (const char *api : {"/action/acth323", "/action/actsip"})
        route(api, [](const Query &) { return QJsonObject(); });
    route("/action/h323layout", [](const Query &) { return QJsonObject(); });
    route("/action/siplayout", [](const Query &) { return QJsonObject(); });
    route("/action/setuih323layout", [](const Query &) { return QJsonObject(); });

    // ---- audio ----
    route("/action/getaianc", [this](const Query &) {
        return QJsonObject{{QStringLiteral("mode"), m_state.value(QStringLiteral("anc"))}};
    });
    route("/action/setaianc", [this](const Query &query) {
        put("anc", q(query, "mode"));
        return QJsonObject{{QStringLiteral("mode"), m_state.value(QStringLiteral("anc"))}};
    });
    route("/action/getaudioinputlist", [this](const Query &) { return listReply("inputs"); });
    route("/action/setaudioinputlist", [this](const Query &query) {
        // The answer is built from the state after the change, so it also lists the inputs that
        // the request switched off.
        setList("inputs", q(query, "list"));
        return listReply("inputs");
    });
    route("/action/getaudiooutputlist", [this](const Query &) { return listReply("outputs"); });
    route("/action/setaudiooutputlist", [this](const Query &query) {
        setList("outputs", q(query, "list"));
        return listReply("outputs");
    });
    route("/action/getaudioinputvolume", [this](const Query &) { return obj("involume"); });
    route("/action/setaudioinputvolume", [this](const Query &query) {
        QJsonObject volume = obj("involume");
        // Volume and mute can be sent separately, and the one left out keeps its value. The volume
        // is read as a double, because it can have a fraction, as the initial 22.5 does.
        if (has(query, "volume"))
            volume.insert(QStringLiteral("volume"), q(query, "volume").toDouble());
        if (has(query, "mute"))
            volume.insert(QStringLiteral("mute"), truth(q(query, "mute")));
        put("involume", volume);
        return volume;
    });
    route("/action/getaudiooutputvolume", [this](const Query &) {
        return QJsonObject{{QStringLiteral("volume"), m_state.value(QStringLiteral("outvolume"))}};
    });
    route("/action/setaudiooutputvolume", [this](const Query &query) {
        put("outvolume", q(query, "volume").toInt());
        // The output's name is only repeated from the query. There is one stored volume, whichever
        // output is named, and getaudiooutputvolume returns that one.
        return QJsonObject{{QStringLiteral("name"), q(query, "name")},
            {QStringLiteral("volume"), m_state.value(QStringLiteral("outvolume"))}};
    });
    route("/action/actplaymusic", [this](const Query &query) {
        event(QStringLiteral("music.stat"),
            QJsonObject{{QStringLiteral("stat"),
                q(query, "act") == QLatin1String("stop") ? QStringLiteral("music.stop")
                                                         : QStringLiteral("music.run")}});
        return QJsonObject();
    });
    route("/action/actaudioplaydemo", [](const Query &) { return QJsonObject(); });
    route("/action/actcallring", [](const Query &) { return QJsonObject(); });
}

KY_CLASSROOM_SERVICE(ZududoService)
