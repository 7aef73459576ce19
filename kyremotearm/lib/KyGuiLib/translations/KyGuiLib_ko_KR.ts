<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KyGuiLibPrivate</name>
    <message>
        <source>over</source>
        <translation>종료됨</translation>
    </message>
    <message>
        <source>Quit(%1s)</source>
        <translation>나가기(%1s)</translation>
    </message>
</context>
</TS>