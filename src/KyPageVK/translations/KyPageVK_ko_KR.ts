<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KyPageVK</name>
    <message>
        <source>live broadcast</source>
        <translation>라이브 방송</translation>
    </message>
    <message>
        <source>background picture</source>
        <translation>배경 이미지</translation>
    </message>
    <message>
        <source>TV logo</source>
        <translation>방송 로고</translation>
    </message>
    <message>
        <source>keying conference</source>
        <translation>키잉 회의</translation>
    </message>
    <message>
        <source>virtual keying</source>
        <translation>가상 키잉</translation>
    </message>
</context>
</TS>