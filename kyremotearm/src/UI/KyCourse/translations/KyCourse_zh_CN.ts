<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KyCourseCalendar</name>
    <message>
        <source>DurationText</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>PresenterNameText</source>
        <translation>主讲人</translation>
    </message>
</context>
<context>
    <name>KyCourseRollingUI</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
</context>
</TS>