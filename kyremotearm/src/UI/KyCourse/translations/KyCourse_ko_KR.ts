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
    <name>KyCourseCalendarListDelegate</name>
    <message>
        <source>Enter Meeting</source>
        <translation>회의 입장</translation>
    </message>
    <message>
        <source>EnterRoom</source>
        <translation>교실 입장</translation>
    </message>
    <message>
        <source>End</source>
        <translation>종료됨</translation>
    </message>
    <message>
        <source>ReEnter</source>
        <translation>재입장</translation>
    </message>
    <message>
        <source>Nostart</source>
        <translation>시작 전</translation>
    </message>
    <message>
        <source>Meeting No.:</source>
        <translation>회의 번호:</translation>
    </message>
    <message>
        <source>RoomNumber:</source>
        <translation>교실 번호:</translation>
    </message>
    <message>
        <source>School:</source>
        <translation>학교:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>시간:</translation>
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