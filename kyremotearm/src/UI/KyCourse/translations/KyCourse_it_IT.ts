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
    <name>KyCourseCalendarListDelegate</name>
    <message>
        <source>Enter Meeting</source>
        <translation>Entra</translation>
    </message>
    <message>
        <source>EnterRoom</source>
        <translation>Entra</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Terminato</translation>
    </message>
    <message>
        <source>ReEnter</source>
        <translation>Rientra</translation>
    </message>
    <message>
        <source>Nostart</source>
        <translation>Non iniziato</translation>
    </message>
    <message>
        <source>Meeting No.:</source>
        <translation>Riunione n.:</translation>
    </message>
    <message>
        <source>RoomNumber:</source>
        <translation>ID aula:</translation>
    </message>
    <message>
        <source>School:</source>
        <translation>Scuola:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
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