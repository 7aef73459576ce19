<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KyCourseCalendar</name>
    <message>
        <source>DurationText</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>PresenterNameText</source>
        <translation>講師</translation>
    </message>
</context>
<context>
    <name>KyCourseRollingUI</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
</context>
</TS>