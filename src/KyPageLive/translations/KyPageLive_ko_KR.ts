<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KyPageLive</name>
    <message>
        <source>virtual keying</source>
        <translation>가상 키잉</translation>
    </message>
    <message>
        <source>activity conference</source>
        <translation>활동 회의</translation>
    </message>
    <message>
        <source>live broadcast</source>
        <translation>라이브 방송</translation>
    </message>
</context>
</TS>