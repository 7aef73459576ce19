#include "KyZizovEdur/ZKFramelessHelper.h"

#include <QtTest>

class TestFrameless : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void edges_data();
    void edges();
    void fixedWindowNeitherMovesNorResizes();
    void movableWindowFollowsTheMouse();
};

void TestFrameless::edges_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("expect"); // letters l r t b
    QTest::newRow("inside") << QPoint(200, 100) << "";
    QTest::newRow("left border") << QPoint(110, 100) << "l";
    QTest::newRow("right border") << QPoint(290, 100) << "r";
    QTest::newRow("top-left corner") << QPoint(105, 25) << "lt";
    QTest::newRow("bottom-right corner") << QPoint(300, 220) << "rb";
    QTest::newRow("just past the border") << QPoint(111, 100) << "";
}

void TestFrameless::edges()
{
    QFETCH(QPoint, point);
    QFETCH(QString, expect);
    const auto e = ZKFramelessHelper::edgesAt(point, QRect(100, 20, 200, 200));
    QString got;
    if (e.left)
        got += 'l';
    if (e.right)
        got += 'r';
    if (e.top)
        got += 't';
    if (e.bottom)
        got += 'b';
    QCOMPARE(got, expect);
    QCOMPARE(e.any(), !expect.isEmpty());
}

namespace {
void drag(QWidget *w, const QPoint &from, const QPoint &to)
{
    QMouseEvent press(QEvent::MouseButtonPress, w->mapFromGlobal(from), from, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(w, &press);
    QMouseEvent move(QEvent::MouseMove, w->mapFromGlobal(to), to, Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(w, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, w->mapFromGlobal(to), to, Qt::LeftButton, {}, {});
    QApplication::sendEvent(w, &release);
}
} // namespace

void TestFrameless::fixedWindowNeitherMovesNorResizes()
{
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    ZKFramelessHelper helper;
    helper.setMovable(false);
    helper.setResizable(false);
    helper.addWidget(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    const QRect before = window.frameGeometry();
    drag(&window, before.center(), before.center() + QPoint(80, 60));
    drag(&window, QPoint(before.right() - 2, before.center().y()), QPoint(before.right() + 100, before.center().y()));
    QCOMPARE(window.frameGeometry(), before);
}

void TestFrameless::movableWindowFollowsTheMouse()
{
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    ZKFramelessHelper helper;
    helper.setResizable(false);
    helper.addWidget(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect before = window.frameGeometry();
    drag(&window, before.center(), before.center() + QPoint(80, 60));
    QTRY_COMPARE(window.frameGeometry().topLeft(), before.topLeft() + QPoint(80, 60));
}

QTEST_MAIN(TestFrameless)
#include "tst_zkframelesshelper.moc"
