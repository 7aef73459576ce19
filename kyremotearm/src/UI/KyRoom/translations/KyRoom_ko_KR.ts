<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KyAIPopWidget</name>
    <message>
        <source>Open AI</source>
        <translation>AI 켜기</translation>
    </message>
</context>
<context>
    <name>KyAudioWidget</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
</context>
<context>
    <name>KyBroadcastPopWidget</name>
    <message>
        <source>manual operation</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>semi-automatic</source>
        <translation>반자동</translation>
    </message>
    <message>
        <source>fully automatic</source>
        <translation>전자동</translation>
    </message>
    <message>
        <source>Computer screen</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Teacher feature</source>
        <translation>교사</translation>
    </message>
    <message>
        <source>Student feature</source>
        <translation>학생</translation>
    </message>
    <message>
        <source>Teacher full view</source>
        <translation>교사 전경</translation>
    </message>
    <message>
        <source>Student full view</source>
        <translation>학생 전경</translation>
    </message>
</context>
<context>
    <name>KyCourseEndDialog</name>
    <message>
        <source>The interaction is over. Do you want to continue?</source>
        <translation>수업 시간이 끝났습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Remind me again in 15 minutes</source>
        <translation>15분 후에 다시 알림</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>End(%1s)</source>
        <translation>종료(%1초)</translation>
    </message>
    <message>
        <source>Remind me again in %1 minutes</source>
        <translation>%1분 후에 다시 알림</translation>
    </message>
</context>
<context>
    <name>KyExtendCourseObject</name>
    <message>
        <source>Failed to extend the lesson</source>
        <translation>수업 연장에 실패했습니다</translation>
    </message>
</context>
<context>
    <name>KyMemberManageWidget</name>
    <message>
        <source>Allow members to unmute</source>
        <translation>음소거 해제 허용</translation>
    </message>
</context>
<context>
    <name>KyNetworkPopWidget</name>
    <message>
        <source>Packet Loss</source>
        <translation>패킷 손실</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>지연</translation>
    </message>
</context>
<context>
    <name>KyNetworkSignalBtn</name>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
</context>
<context>
    <name>KyOnlineUserContentWidget</name>
    <message>
        <source>Are you sure to remove the user from the room?</source>
        <translation>이 사용자를 방에서 내보내시겠습니까?</translation>
    </message>
    <message>
        <source>remove</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>KyOnlineUserTitleBar</name>
    <message>
        <source>Onling (%1)</source>
        <translation>온라인 (%1)</translation>
    </message>
    <message>
        <source>Onling(%1)</source>
        <translation>온라인 (%1)</translation>
    </message>
</context>
<context>
    <name>KyPopupTipsWidget</name>
    <message>
        <source>开启后可共享HDMI接入的视频画面</source>
        <translation>켜면 HDMI 입력 화면을 공유합니다</translation>
    </message>
</context>
<context>
    <name>KyQrCodeDialog</name>
    <message>
        <source>Scan QR code to add to live streaming room</source>
        <translation>QR 코드를 스캔하여 라이브 방에 입장</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>KyRemoteLiveButton</name>
    <message>
        <source>Create Living</source>
        <translation>라이브 만들기</translation>
    </message>
    <message>
        <source>Start Living</source>
        <translation>라이브 시작</translation>
    </message>
</context>
<context>
    <name>KyRemoteRecordButton</name>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>카운트다운</translation>
    </message>
    <message>
        <source>recording saveing</source>
        <translation>녹화 저장 중</translation>
    </message>
</context>
<context>
    <name>KyRoomMainWidget</name>
    <message>
        <source>Timeout for inviting members to the stage</source>
        <translation>멤버 무대 초대 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>Members on stage has reached its limit</source>
        <translation>무대 위 멤버 수가 한도에 도달했습니다</translation>
    </message>
    <message>
        <source>Disconnection reconnects</source>
        <translation>연결이 끊겼습니다. 다시 연결 중입니다</translation>
    </message>
    <message>
        <source>Exiting...</source>
        <translation>나가는 중...</translation>
    </message>
</context>
<context>
    <name>KyTitleBar</name>
    <message>
        <source>end</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Share QR code</source>
        <translation>QR 코드 공유</translation>
    </message>
    <message>
        <source>duration:</source>
        <translation>진행 시간:</translation>
    </message>
    <message>
        <source>room id:</source>
        <translation>방 번호:</translation>
    </message>
    <message>
        <source>Room name:</source>
        <translation>방 이름:</translation>
    </message>
    <message>
        <source>Lecturer:</source>
        <translation>강사:</translation>
    </message>
    <message>
        <source>Meeting No.:</source>
        <translation>회의 번호:</translation>
    </message>
    <message>
        <source>Meeting Name:</source>
        <translation>회의 이름:</translation>
    </message>
    <message>
        <source>classroom:</source>
        <translation>교실:</translation>
    </message>
    <message>
        <source>speaker:</source>
        <translation>강사:</translation>
    </message>
</context>
<context>
    <name>KyToolBar</name>
    <message>
        <source>End remote interaction?</source>
        <translation>원격 수업을 종료할까요?</translation>
    </message>
    <message>
        <source>end</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>show video</source>
        <translation>영상 표시</translation>
    </message>
    <message>
        <source>hide video</source>
        <translation>영상 숨기기</translation>
    </message>
    <message>
        <source>unmute</source>
        <translation>소리 켜기</translation>
    </message>
    <message>
        <source>mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>remote-I know</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>%1The desktop is being shared. Wait for</source>
        <translation>%1 님이 화면을 공유 중입니다. 잠시 기다려 주세요</translation>
    </message>
    <message>
        <source>broadcast settings</source>
        <translation>연출 설정</translation>
    </message>
    <message>
        <source>Ai Track</source>
        <translation>AI 추적</translation>
    </message>
    <message>
        <source>layout settings</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>double stream</source>
        <translation>듀얼</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>ASR</source>
        <translation>음성 인식</translation>
    </message>
    <message>
        <source>remote-quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>The speaker has disabled your microphone</source>
        <translation>강사가 마이크를 껐습니다</translation>
    </message>
    <message>
        <source>The speaker has disabled your camera</source>
        <translation>강사가 카메라를 껐습니다</translation>
    </message>
    <message>
        <source>End or not meeting?</source>
        <translation>회의를 종료할까요?</translation>
    </message>
    <message>
        <source>Do you want to end the live broadcast?</source>
        <translation>라이브를 종료할까요?</translation>
    </message>
    <message>
        <source>Do you want to end recording?</source>
        <translation>녹화를 종료할까요?</translation>
    </message>
</context>
<context>
    <name>KyUserBaseModel</name>
    <message>
        <source>teacher</source>
        <translation>강사</translation>
    </message>
    <message>
        <source>on stage</source>
        <translation>무대 위</translation>
    </message>
    <message>
        <source>microphone muted</source>
        <translation>마이크 음소거됨</translation>
    </message>
    <message>
        <source>microphone on</source>
        <translation>마이크 켜짐</translation>
    </message>
    <message>
        <source>microphone off</source>
        <translation>마이크 꺼짐</translation>
    </message>
    <message>
        <source>camera disabled</source>
        <translation>카메라 사용 안 함</translation>
    </message>
    <message>
        <source>camera on</source>
        <translation>카메라 켜짐</translation>
    </message>
    <message>
        <source>camera off</source>
        <translation>카메라 꺼짐</translation>
    </message>
</context>
<context>
    <name>KyUserListDelegate</name>
    <message>
        <source>Me</source>
        <translation>나</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>강사</translation>
    </message>
    <message>
        <source>remote-remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>remote-open</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>remote-close</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>remote-mute</source>
        <translation>음소거됨</translation>
    </message>
    <message>
        <source>remote-cancel mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>remote-disabled</source>
        <translation>카메라 사용 안 함</translation>
    </message>
    <message>
        <source>remote-ban</source>
        <translation>카메라 끄기</translation>
    </message>
    <message>
        <source>remote-stage</source>
        <translation>무대 위</translation>
    </message>
    <message>
        <source>remote-cancel stage</source>
        <translation>무대로 초대</translation>
    </message>
</context>
<context>
    <name>KyVideoItemWidget</name>
    <message>
        <source>no picture</source>
        <translation>화면 없음</translation>
    </message>
    <message>
        <source>no video signal</source>
        <translation>비디오 신호 없음</translation>
    </message>
</context>
<context>
    <name>KyVideoWidget</name>
    <message>
        <source>The speaker has not entered the room yet. Please wait patiently</source>
        <translation>강사가 아직 입장하지 않았습니다. 잠시만 기다려 주세요</translation>
    </message>
</context>
<context>
    <name>KyZKMinCloseWidget</name>
    <message>
        <source>Exit central control?</source>
        <translation>제어 프로그램을 종료할까요?</translation>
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
<context>
    <name>QObject</name>
    <message>
        <source>15Min</source>
        <translation>15분</translation>
    </message>
    <message>
        <source>30Min</source>
        <translation>30분</translation>
    </message>
    <message>
        <source>60Min</source>
        <translation>60분</translation>
    </message>
</context>
</TS>