<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KyCallAddWidget</name>
    <message>
        <source>Please enter a Username</source>
        <translation>사용자 이름을 입력하세요</translation>
    </message>
    <message>
        <source>Please enter the Call Address</source>
        <translation>호출 주소를 입력하세요</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>새로 추가</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Username cannot be empty</source>
        <translation>사용자 이름은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>Call Address</source>
        <translation>호출 주소</translation>
    </message>
    <message>
        <source>Call address cannot be empty</source>
        <translation>호출 주소는 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>KyCallBookDelegate</name>
    <message>
        <source>edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>calling</source>
        <translation>호출 중</translation>
    </message>
    <message>
        <source>call</source>
        <translation>호출</translation>
    </message>
</context>
<context>
    <name>KyCallRequestWidget</name>
    <message>
        <source>Whether to accept from:</source>
        <translation>다음에서 온 호출을 받으시겠습니까:</translation>
    </message>
    <message>
        <source>的呼叫</source>
        <translation>의 호출</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>거절</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>수락</translation>
    </message>
</context>
<context>
    <name>KyDeleteSelectCallBookWidget</name>
    <message>
        <source>Delete the selected user？</source>
        <translation>선택한 사용자를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>KyGuideSetPopup</name>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Semi Auto</source>
        <translation>반자동</translation>
    </message>
    <message>
        <source>Full Auto</source>
        <translation>전자동</translation>
    </message>
    <message>
        <source>Tr.Closeup</source>
        <translation>교사 클로즈업</translation>
    </message>
    <message>
        <source>Tr Panorama</source>
        <translation>교사 전경</translation>
    </message>
    <message>
        <source>St Close-up</source>
        <translation>학생 클로즈업</translation>
    </message>
    <message>
        <source>St Panorama</source>
        <translation>학생 전경</translation>
    </message>
    <message>
        <source>Computer Screen</source>
        <translation>컴퓨터 화면</translation>
    </message>
    <message>
        <source>Bb Screen</source>
        <translation>칠판 화면</translation>
    </message>
</context>
<context>
    <name>KyH323CallingDialog</name>
    <message>
        <source>Calling…</source>
        <translation>호출 중…</translation>
    </message>
    <message>
        <source>Cancel Calling</source>
        <translation>호출 취소</translation>
    </message>
    <message>
        <source>calling</source>
        <translation>호출 중</translation>
    </message>
</context>
<context>
    <name>KyPageWidget</name>
    <message>
        <source>Jump to</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>/page11</source>
        <translation>/11페이지</translation>
    </message>
</context>
<context>
    <name>KyRecentCallListDelegate</name>
    <message>
        <source>calling</source>
        <translation>호출 중</translation>
    </message>
    <message>
        <source>call</source>
        <translation>호출</translation>
    </message>
</context>
<context>
    <name>KySipH323CallWidget</name>
    <message>
        <source>host not null</source>
        <translation>주소를 입력하세요</translation>
    </message>
    <message>
        <source>The call has been rejected. Please end the live or recording</source>
        <translation>호출이 거절되었습니다. 라이브 또는 녹화를 먼저 종료하세요</translation>
    </message>
    <message>
        <source>The other party has hung up</source>
        <translation>상대방이 전화를 끊었습니다</translation>
    </message>
    <message>
        <source>The host is busy, please try again later</source>
        <translation>상대방이 통화 중입니다. 잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>The other endpoint can not be connected, please try again later</source>
        <translation>상대방에 연결할 수 없습니다. 잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>The opposite party is on the line, please try again later</source>
        <translation>상대방이 통화 중입니다. 잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>Call error:</source>
        <translation>호출 오류:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Please enter the Call Address</source>
        <translation>호출 주소를 입력하세요</translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation>로컬 주소:</translation>
    </message>
    <message>
        <source>Recent Call</source>
        <translation>최근 통화</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>호출</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>새로 추가</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Call Address</source>
        <translation>호출 주소</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>작업</translation>
    </message>
</context>
<context>
    <name>KySipH323VideoWidget</name>
    <message>
        <source>结束</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>导播设置</source>
        <translation>연출</translation>
    </message>
    <message>
        <source>双流</source>
        <translation>BFCP</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>时长：</source>
        <translation>통화 시간:</translation>
    </message>
    <message>
        <source>呼叫地址：</source>
        <translation>호출 주소:</translation>
    </message>
    <message>
        <source>本机地址：</source>
        <translation>로컬 주소:</translation>
    </message>
</context>
</TS>