<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>NetworkBase</name>
    <message>
        <source>Connect to the server failed</source>
        <translation>서버에 연결하지 못했습니다</translation>
    </message>
    <message>
        <source>The account has been disabled</source>
        <translation>이 계정은 사용이 중지되었습니다</translation>
    </message>
</context>
</TS>