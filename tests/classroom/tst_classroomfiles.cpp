#include "KyJourney.h"

#include <QtTest>

// The appliance's recording folders and recycle bin, driven as a panel drives them.
class tst_ClassroomFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<KyJourney::Appliance> room;
    KyClassroomClient &control() { return room->control(); }

    void send(const QString &type, const QString &cmd, const QJsonValue &data = {}, const QJsonObject &top = {})
    {
        QJsonObject command = top;
        command.insert("type", type);
        command.insert("cmd", cmd);
        if (!data.isNull())
            command.insert("data", data);
        QVERIFY(control().command("file", command));
    }
    // The last message of the file service with this cmd, waited for.
    QJsonObject last(const QString &cmd, int count = 1)
    {
        QJsonArray found;
        const bool seen = QTest::qWaitFor(
            [&] {
                found = control().sent({{"from", "file"}, {"cmd", cmd}});
                return found.size() >= count;
            },
            5000);
        return seen ? found.last().toObject().value("message").toObject().value("data").toObject() : QJsonObject();
    }
    QStringList names(const QJsonArray &entries, const char *key = "fileName")
    {
        QStringList list;
        for (const QJsonValue &v : entries)
            list << v.toObject().value(key).toString();
        return list;
    }
    QString root() { return control().state("filebrowse").value("root").toString(); }

private Q_SLOTS:
    void initTestCase()
    {
        room = std::make_unique<KyJourney::Appliance>("F", "10.77.0.41");
        QVERIFY2(room->start(), qPrintable(room->output()));
    }

    void init()
    {
        QVERIFY(control().setState("filebrowse", {{"folders", 3}}));
        QVERIFY(control().clear("sent"));
    }

    void listsTwoLevelsOfRealFiles()
    {
        send("file", "pathChange", QJsonObject{{"path", "root"}});
        const QJsonObject top = last("pathChange");
        QCOMPARE(top.value("path").toString(), QString("root"));
        QCOMPARE(names(top.value("data").toArray()), (QStringList{"Lesson001", "Lesson002", "Lesson003"}));
        const QJsonObject first = top.value("data").toArray().first().toObject();
        QVERIFY(first.value("isDir").toBool());
        QCOMPARE(first.value("files").toArray().size(), 3);
        const QString folder = first.value("absoluteFilePath").toString();
        // The recordings are real pictures and sound once the sample is made.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(folder + "/teacher.mp4").size() > 1000, 20000);
        send("file", "pathChange", QJsonObject{{"path", folder}});
        const QJsonArray files = last("pathChange", 2).value("data").toArray();
        QCOMPARE(names(files), (QStringList{"class.mp4", "notes.txt", "teacher.mp4"}));
        QCOMPARE(files.at(1).toObject().value("suffix").toString(), QString("txt"));
        // Nothing outside the recording folder is listed.
        send("file", "pathChange", QJsonObject{{"path", "/etc"}});
        QVERIFY(last("pathChange", 3).value("data").toArray().isEmpty());
        QVERIFY(control().setState("filebrowse", {{"folders", 100}}));
        send("file", "pathChange", QJsonObject{{"path", "root"}});
        QCOMPARE(last("pathChange", 4).value("data").toArray().size(), 100);
    }

    void renameRefusesTakenAndForeignNames()
    {
        const QString r = root();
        send("file", "slotRenameDir", QJsonObject{{"srcPath", r + "/Lesson001"}, {"path", r + "/Lesson002"}});
        QCOMPARE(last("slotRenameDirReply").value("result").toBool(), false);
        send("file", "slotRenameDir", QJsonObject{{"srcPath", r + "/Lesson001"}, {"path", r + "/../escaped"}});
        QCOMPARE(last("slotRenameDirReply", 2).value("result").toBool(), false);
        send("file", "slotRenameDir", QJsonObject{{"srcPath", r + "/Lesson001"}, {"path", r + "/Optics"}});
        QCOMPARE(last("slotRenameDirReply", 3).value("result").toBool(), true);
        QVERIFY(QFileInfo(r + "/Optics/teacher.mp4").exists());
        QTRY_VERIFY(control().state("manager").value("all_dir_names").toArray().contains("Optics"));
    }

    void binRestoresPurgesAndEmpties()
    {
        const QString r = root();
        send("file", "deleteFile",
            QJsonArray{QJsonObject{{"absoluteFilePath", r + "/Lesson001"}},
                QJsonObject{{"absoluteFilePath", r + "/Lesson002/class.mp4"}}},
            {{"pageNum", 1}, {"total", 2}});
        const QJsonObject echo = last("deleteFile");
        QCOMPARE(echo.value("total").toInt(), 2);
        QCOMPARE(echo.value("data").toArray().size(), 2);
        send("recycle_bin", "get_file_list");
        QJsonArray bin = last("file_list").value("data").toArray();
        QCOMPARE(names(bin, "name"), (QStringList{"Lesson001", "class.mp4"}));
        QCOMPARE(bin.at(0).toObject().value("suffix").toString(), QString("dir"));
        QCOMPARE(bin.at(1).toObject().value("dirName").toString(), r + "/Lesson002");

        // Restoring into a taken name asks, with a free name; the answer renames.
        QVERIFY(control().setState("filebrowse", {{"mkdir", "Lesson001"}}));
        const QJsonObject folder = bin.at(0).toObject();
        const QJsonObject file = bin.at(1).toObject();
        send("recycle_bin", "move_out",
            QJsonArray{
                QJsonObject{{"action", "ask"}, {"path", folder.value("id")}, {"name", "Lesson001"}, {"suffix", "dir"}},
                QJsonObject{{"action", "ask"}, {"path", file.value("id")}, {"name", "class.mp4"}, {"suffix", "file"}}},
            {{"appid", "gui-1"}});
        QCOMPARE(names(last("file_list", 2).value("data").toArray(), "name"), QStringList{"Lesson001"});
        QVERIFY(QFileInfo(r + "/Lesson002/class.mp4").exists());
        const QJsonObject ask = last("move_out_ask");
        QCOMPARE(ask.value("type").toString(), QString("recycle_bin"));
        QCOMPARE(ask.value("data").toObject().value("newName").toString(), QString("Lesson001_1"));
        QJsonObject answer = ask.value("data").toObject().value("paths").toArray().first().toObject();
        answer.insert("action", "rename");
        send("recycle_bin", "move_out", QJsonArray{answer});
        QVERIFY(last("file_list", 3).value("data").toArray().isEmpty());
        QVERIFY(QFileInfo(r + "/Lesson001_1/teacher.mp4").exists());

        send("file", "deleteFile",
            QJsonArray{QJsonObject{{"absoluteFilePath", r + "/Lesson003"}},
                QJsonObject{{"absoluteFilePath", r + "/Lesson002"}}},
            {{"pageNum", 1}, {"total", 2}});
        send("recycle_bin", "get_file_list");
        bin = last("file_list", 4).value("data").toArray();
        QCOMPARE(bin.size(), 2);
        send("recycle_bin", "del", QJsonArray{bin.first()});
        QCOMPARE(last("file_list", 5).value("data").toArray().size(), 1);
        send("recycle_bin", "clear");
        QVERIFY(last("file_list", 6).value("data").toArray().isEmpty());
        QVERIFY(!QFileInfo::exists(r + "/Lesson003"));
    }
};

QTEST_GUILESS_MAIN(tst_ClassroomFiles)
#include "tst_classroomfiles.moc"
