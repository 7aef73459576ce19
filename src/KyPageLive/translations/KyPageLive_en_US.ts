<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KyPageLive</name>
    <message>
        <source>virtual keying</source>
        <translation>Virtual Keying</translation>
    </message>
    <message>
        <source>activity conference</source>
        <translation>Activity Conference</translation>
    </message>
    <message>
        <source>live broadcast</source>
        <translation>Live</translation>
    </message>
</context>
</TS>