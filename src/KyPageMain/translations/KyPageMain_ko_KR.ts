<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>InfoListView</name>
    <message>
        <source>empty</source>
        <translation>내용 없음</translation>
    </message>
</context>
<context>
    <name>ItemDelegate</name>
    <message>
        <source>over</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>live</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>vk</source>
        <translation>마이크로 강의</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>subject</source>
        <translation>과목</translation>
    </message>
    <message>
        <source>Interact</source>
        <translation>상호작용</translation>
    </message>
    <message>
        <source>roomid</source>
        <translation>방 번호</translation>
    </message>
    <message>
        <source>speaker-p</source>
        <translation>강사</translation>
    </message>
    <message>
        <source>start interacting</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>start live</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>시작 전</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>종료됨</translation>
    </message>
    <message>
        <source>speakerYJ</source>
        <translation>주강</translation>
    </message>
    <message>
        <source>listenerYJ</source>
        <translation>청강</translation>
    </message>
    <message>
        <source>school</source>
        <translation>학교</translation>
    </message>
</context>
<context>
    <name>KyAIChartWidget</name>
    <message>
        <source>PersonCount</source>
        <translation>인원</translation>
    </message>
    <message>
        <source>BackBody</source>
        <translation>뒤돌기</translation>
    </message>
    <message>
        <source>BandDown</source>
        <translation>엎드림</translation>
    </message>
    <message>
        <source>HandRaise</source>
        <translation>손 들기</translation>
    </message>
    <message>
        <source>HeadDown</source>
        <translation>고개 숙임</translation>
    </message>
    <message>
        <source>HeadTurn</source>
        <translation>고개 돌림</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>기립</translation>
    </message>
    <message>
        <source>行为分析</source>
        <translation>행동 분석</translation>
    </message>
    <message>
        <source>实时字幕</source>
        <translation>실시간 자막</translation>
    </message>
    <message>
        <source>语速: </source>
        <translation>속도: </translation>
    </message>
    <message>
        <source>  平均语速:</source>
        <translation>  평균:</translation>
    </message>
    <message>
        <source>高频词</source>
        <translation>자주 쓰는 단어</translation>
    </message>
    <message>
        <source>person</source>
        <translation>명</translation>
    </message>
    <message>
        <source>teacher</source>
        <translation>강사</translation>
    </message>
    <message>
        <source>student</source>
        <translation>학생</translation>
    </message>
</context>
<context>
    <name>KyLoginDlg</name>
    <message>
        <source>Password cannot be empty</source>
        <translation>비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>The account number or login password is incorrect</source>
        <translation>계정 또는 비밀번호가 틀렸습니다</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>账号</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>账号格式不正确</source>
        <translation>올바른 계정을 입력하세요</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>请用 微信 扫码登录</source>
        <translation>WeChat으로 스캔하여 로그인</translation>
    </message>
    <message>
        <source>未绑定平台快去绑定吧!</source>
        <translation>계정을 연결하세요</translation>
    </message>
    <message>
        <source>扫码登录</source>
        <translation>QR 로그인</translation>
    </message>
    <message>
        <source>账号登录</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>请输入账号</source>
        <translation>계정 입력</translation>
    </message>
</context>
<context>
    <name>KyMainWidget</name>
    <message>
        <source>Classroom Control</source>
        <translation>강의실 제어</translation>
    </message>
    <message>
        <source>Composite frames</source>
        <translation>합성 화면</translation>
    </message>
    <message>
        <source>Teacher close-up</source>
        <translation>강사 클로즈업</translation>
    </message>
    <message>
        <source>Teacher Panorama</source>
        <translation>강사 전경</translation>
    </message>
    <message>
        <source>Student close-up</source>
        <translation>학생 클로즈업</translation>
    </message>
    <message>
        <source>Student Panorama</source>
        <translation>학생 전경</translation>
    </message>
    <message>
        <source>PC frames</source>
        <translation>PC 화면</translation>
    </message>
    <message>
        <source>Writing frames</source>
        <translation>판서 화면</translation>
    </message>
    <message>
        <source>Teach close-up</source>
        <translation>강사 클로즈업</translation>
    </message>
    <message>
        <source>Stop playing</source>
        <translation>재생 중지</translation>
    </message>
    <message>
        <source>This feature is currently not available</source>
        <translation>현재 사용할 수 없는 기능입니다</translation>
    </message>
</context>
<context>
    <name>KyPageMain</name>
    <message>
        <source>setting</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>network detection</source>
        <translation>네트워크 진단</translation>
    </message>
    <message>
        <source>Reboot Recorde</source>
        <translation>재시작</translation>
    </message>
    <message>
        <source>Shutdown Recorde</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Classroom Control</source>
        <translation>강의실 제어</translation>
    </message>
    <message>
        <source>rec/live</source>
        <translation>녹화/라이브</translation>
    </message>
    <message>
        <source>virtual microcourse</source>
        <translation>가상 강의</translation>
    </message>
    <message>
        <source>remote interaction</source>
        <translation>원격 수업</translation>
    </message>
    <message>
        <source>file manager</source>
        <translation>파일 관리</translation>
    </message>
    <message>
        <source>network authentication</source>
        <translation>네트워크 인증</translation>
    </message>
    <message>
        <source>main page</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Permanent class</source>
        <translation>상설 수업</translation>
    </message>
    <message>
        <source>人数：0人</source>
        <translation>인원: 0</translation>
    </message>
    <message>
        <source>举手：0人</source>
        <translation>손 든 학생: 0</translation>
    </message>
    <message>
        <source>站立：0人</source>
        <translation>기립: 0</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>优盘</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>磁盘使用率</source>
        <translation>디스크 사용량</translation>
    </message>
    <message>
        <source>电池电量</source>
        <translation>배터리</translation>
    </message>
    <message>
        <source>无线</source>
        <translation>무선</translation>
    </message>
    <message>
        <source>有线</source>
        <translation>유선</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>（无教室信息）</source>
        <translation>(강의실 정보 없음)</translation>
    </message>
    <message>
        <source>永久课</source>
        <translation>상설 수업</translation>
    </message>
    <message>
        <source>今日预约</source>
        <translation>오늘 일정</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>초</translation>
    </message>
    <message>
        <source>min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>person</source>
        <translation>명</translation>
    </message>
    <message>
        <source>person count</source>
        <translation>인원</translation>
    </message>
    <message>
        <source>hands up</source>
        <translation>손 든 학생</translation>
    </message>
    <message>
        <source>stand</source>
        <translation>기립</translation>
    </message>
</context>
<context>
    <name>KyZKDeviceAddDialog</name>
    <message>
        <source>IP addresses cannot be null</source>
        <translation>IP 주소를 입력하세요</translation>
    </message>
    <message>
        <source>The IP address is incorrect</source>
        <translation>IP 주소가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>请输入设备ip地址</source>
        <translation>장치 IP 주소를 입력하세요</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesListDelegate</name>
    <message>
        <source>Cancel Add</source>
        <translation>추가 취소</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Join Device</source>
        <translation>장치 입장</translation>
    </message>
    <message>
        <source>online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>오프라인</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesMainWidget</name>
    <message>
        <source>Return</source>
        <translation>돌아가기</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesModel</name>
    <message>
        <source>Serial number</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>강의실</translation>
    </message>
    <message>
        <source>IP Addr</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>Device Model</source>
        <translation>장치 모델</translation>
    </message>
    <message>
        <source>Version Number</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>operate</source>
        <translation>작업</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesTableDelegate</name>
    <message>
        <source>Cancel Add</source>
        <translation>추가 취소</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>즐겨찾기에 추가</translation>
    </message>
    <message>
        <source>Join Device</source>
        <translation>입장</translation>
    </message>
</context>
<context>
    <name>KyZKToolButtonWidget</name>
    <message>
        <source>返回中控</source>
        <translation>제어로 돌아가기</translation>
    </message>
    <message>
        <source>收起</source>
        <translation>접기</translation>
    </message>
</context>
<context>
    <name>KyZKUpdatePrompt</name>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Do you want to switch to the new central control version?</source>
        <translation>새 버전의 중앙 제어로 전환하시겠습니까?</translation>
    </message>
    <message>
        <source>The recording version is too old, please upgrade.</source>
        <translation>녹화 장치 버전이 너무 낮습니다. 업그레이드하세요.</translation>
    </message>
    <message>
        <source>Do you want to update to the new central control version via USB flash drive?</source>
        <translation>USB 드라이브로 새 버전의 중앙 제어로 업데이트하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>KyZizovEdurDevicesListWidget</name>
    <message>
        <source>Searching</source>
        <translation>검색 중</translation>
    </message>
    <message>
        <source>Auto Search</source>
        <translation>자동 검색</translation>
    </message>
    <message>
        <source>The device already exists</source>
        <translation>장치가 이미 있습니다</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>教室录播中控</source>
        <translation>교실 녹화 제어</translation>
    </message>
    <message>
        <source>教室 /IP /SN号</source>
        <translation>교실 /IP /SN</translation>
    </message>
    <message>
        <source>暂无设备</source>
        <translation>장치 없음</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>장치 목록</translation>
    </message>
    <message>
        <source>已添加设备</source>
        <translation>추가된 장치</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>卡片</source>
        <translation>카드</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>목록</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Behavioral analysis has been turned off</source>
        <translation>행동 분석이 꺼져 있습니다</translation>
    </message>
    <message>
        <source>Video source is not enabled</source>
        <translation>영상 소스가 꺼져 있습니다</translation>
    </message>
    <message>
        <source>No video feed</source>
        <translation>영상 신호 없음</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>device is not bound</source>
        <translation>장치가 연결되지 않았습니다</translation>
    </message>
    <message>
        <source>network exception</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>service exception</source>
        <translation>서비스 오류</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <source>file is corrupted</source>
        <translation>파일이 손상되었습니다</translation>
    </message>
    <message>
        <source>verification failed</source>
        <translation>검증 실패</translation>
    </message>
    <message>
        <source>type does not match</source>
        <translation>유형이 일치하지 않습니다</translation>
    </message>
    <message>
        <source>no updates available</source>
        <translation>업데이트 없음</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>내보내는 중</translation>
    </message>
    <message>
        <source>Export successfully</source>
        <translation>내보내기 성공</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>내보내기 실패</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>가져오는 중</translation>
    </message>
    <message>
        <source>Import successful. It will restart automatically</source>
        <translation>가져오기 성공, 자동으로 재시작합니다</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>가져오기 실패</translation>
    </message>
    <message>
        <source>The device is disabled and cannot start live streaming and recording</source>
        <translation>장치가 비활성화되어 라이브와 녹화를 할 수 없습니다</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>No update package detected</source>
        <translation>업데이트 패키지가 없습니다</translation>
    </message>
    <message>
        <source>Update detected</source>
        <translation>업데이트 감지됨</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>upgrade</source>
        <translation>업그레이드</translation>
    </message>
    <message>
        <source>Device update (don't power down, reboot automatically)</source>
        <translation>장치 업데이트 중(전원을 끄지 마세요, 자동 재시작)</translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>최신 버전입니다</translation>
    </message>
    <message>
        <source>Update has been cancelled</source>
        <translation>업데이트가 취소되었습니다</translation>
    </message>
    <message>
        <source>Successful update about to reboot</source>
        <translation>업데이트 성공, 곧 재시작합니다</translation>
    </message>
    <message>
        <source>Remote Restart</source>
        <translation>원격 재시작</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>원격 종료</translation>
    </message>
    <message>
        <source>Countdown ends auto restart</source>
        <translation>카운트다운 후 자동 재시작</translation>
    </message>
    <message>
        <source>Countdown ends auto shutdown</source>
        <translation>카운트다운 후 자동 종료</translation>
    </message>
    <message>
        <source>Cancel restart</source>
        <translation>재시작 취소</translation>
    </message>
    <message>
        <source>Cancel shutdown</source>
        <translation>종료 취소</translation>
    </message>
    <message>
        <source>The device is enabled normally</source>
        <translation>장치가 다시 활성화되었습니다</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>재시작하시겠습니까?</translation>
    </message>
    <message>
        <source>Confirm shutdown</source>
        <translation>종료하시겠습니까?</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>재시작</translation>
    </message>
    <message>
        <source>shutdown</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>로그아웃하시겠습니까?</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>login success</source>
        <translation>로그인 성공</translation>
    </message>
    <message>
        <source>login failure</source>
        <translation>로그인 실패</translation>
    </message>
    <message>
        <source>Export log (do not unplug USB)</source>
        <translation>로그 내보내기 (USB를 분리하지 마세요)</translation>
    </message>
</context>
</TS>