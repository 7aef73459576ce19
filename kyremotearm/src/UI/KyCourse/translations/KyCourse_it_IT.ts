<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>KyCourseCalendar</name>
    <message>
        <source>DurationText</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>PresenterNameText</source>
        <translation>Relatore</translation>
    </message>
</context>
<context>
    <name>KyCourseRollingUI</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
</TS>