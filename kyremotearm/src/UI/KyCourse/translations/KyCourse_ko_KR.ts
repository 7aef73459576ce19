<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KyCourseCalendar</name>
    <message>
        <source>DurationText</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>PresenterNameText</source>
        <translation>강사</translation>
    </message>
</context>
<context>
    <name>KyCourseRollingUI</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
</context>
</TS>