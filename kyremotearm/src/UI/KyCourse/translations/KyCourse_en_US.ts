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
    <name>KyCourseCalendarListDelegate</name>
    <message>
        <source>Enter Meeting</source>
        <translation>Enter Meeting</translation>
    </message>
    <message>
        <source>EnterRoom</source>
        <translation>Enter Room</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>ReEnter</source>
        <translation>Re-Enter</translation>
    </message>
    <message>
        <source>Nostart</source>
        <translation>Not Started</translation>
    </message>
    <message>
        <source>Meeting No.:</source>
        <translation>Meeting No.:</translation>
    </message>
    <message>
        <source>RoomNumber:</source>
        <translation>Room ID:</translation>
    </message>
    <message>
        <source>School:</source>
        <translation>School:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duration:</translation>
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