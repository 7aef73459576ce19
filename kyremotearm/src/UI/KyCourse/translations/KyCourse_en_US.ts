<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KyCourseCalendar</name>
    <message>
        <source>DurationText</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>PresenterNameText</source>
        <translation>Speaker</translation>
    </message>
</context>
<context>
    <name>KyCourseRollingUI</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
</TS>