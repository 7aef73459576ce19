<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KyPageVK</name>
    <message>
        <source>live broadcast</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>background picture</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>TV logo</source>
        <translation>TV Logo</translation>
    </message>
    <message>
        <source>keying conference</source>
        <translation>Keying Conference</translation>
    </message>
    <message>
        <source>virtual keying</source>
        <translation>Virtual Keying</translation>
    </message>
</context>
</TS>