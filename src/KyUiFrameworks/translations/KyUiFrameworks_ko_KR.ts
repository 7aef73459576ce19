<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KyCountdownDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
</context>
<context>
    <name>KyCustomValueDialog</name>
    <message>
        <source>effective value</source>
        <translation>유효 범위</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>KyDVDDiskTipButton</name>
    <message>
        <source>disc</source>
        <translation>디스크</translation>
    </message>
</context>
<context>
    <name>KyLoginButton</name>
    <message>
        <source>hello</source>
        <translation>안녕하세요</translation>
    </message>
</context>
<context>
    <name>KyPageBlockDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>确定停止直播？</source>
        <translation>라이브 방송을 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>停止直播</source>
        <translation>방송 중지</translation>
    </message>
</context>
<context>
    <name>KyUDiskTipButton</name>
    <message>
        <source>udisk</source>
        <translation>USB</translation>
    </message>
</context>
<context>
    <name>KyZkTitleButtonWidget</name>
    <message>
        <source>Exit central control?</source>
        <translation>중앙 제어를 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>확인</translation>
    </message>
</context>
</TS>