<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KyCourseAdd</name>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>The selected time period conflicts with other rooms. Do you want to continue creating it?</source>
        <translation>선택한 시간대가 다른 강의실과 겹칩니다. 계속 만드시겠습니까?</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>강의실</translation>
    </message>
    <message>
        <source>Create Meeting</source>
        <translation>회의 만들기</translation>
    </message>
    <message>
        <source>Meeting Day</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Meeting Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Members auto stage</source>
        <translation>참가자 자동 무대 입장</translation>
    </message>
    <message>
        <source>Members auto mute</source>
        <translation>참가자 자동 음소거</translation>
    </message>
    <message>
        <source>Members auto authority</source>
        <translation>참가자 자동 권한 부여</translation>
    </message>
    <message>
        <source>Input meeting name</source>
        <translation>회의 이름 입력</translation>
    </message>
    <message>
        <source>The selected time period conflicts with other meetings. Do you want to continue creating it?</source>
        <translation>선택한 시간대가 다른 회의와 겹칩니다. 계속 만드시겠습니까?</translation>
    </message>
    <message>
        <source>Course name empty</source>
        <translation>강의 이름이 비어 있습니다</translation>
    </message>
    <message>
        <source>User name empty</source>
        <translation>강사 이름이 비어 있습니다</translation>
    </message>
    <message>
        <source>Password empty</source>
        <translation>비밀번호가 비어 있습니다</translation>
    </message>
    <message>
        <source>Password is limited to 4 digits</source>
        <translation>비밀번호는 4자입니다</translation>
    </message>
    <message>
        <source>The start time cannot be earlier than the current time</source>
        <translation>시작 시간은 현재보다 이를 수 없습니다</translation>
    </message>
    <message>
        <source>The end time cannot be earlier than the start time</source>
        <translation>종료 시간은 시작 시간보다 이를 수 없습니다</translation>
    </message>
    <message>
        <source>remote-Please check the network Settings</source>
        <translation>네트워크 설정을 확인하십시오</translation>
    </message>
    <message>
        <source>CreateTask</source>
        <translation>강의 만들기</translation>
    </message>
    <message>
        <source>TitleName</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>강사</translation>
    </message>
    <message>
        <source>Start day</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Input course name</source>
        <translation>강의 이름 입력</translation>
    </message>
    <message>
        <source>Input user name</source>
        <translation>강사 이름 입력</translation>
    </message>
    <message>
        <source>To</source>
        <translation>~</translation>
    </message>
    <message>
        <source>Check type</source>
        <translation>공개 방식</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>공개</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>비공개</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>成员加入课程自动上台</source>
        <translation>참가자 자동 무대 입장</translation>
    </message>
    <message>
        <source>成员加入课程自动静音</source>
        <translation>참가자 자동 음소거</translation>
    </message>
    <message>
        <source>成员加入课程自动授权</source>
        <translation>참가자 자동 권한 부여</translation>
    </message>
</context>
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
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참여</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>No content</source>
        <translation>내용 없음</translation>
    </message>
    <message>
        <source>Are you sure to delete the call history?</source>
        <translation>이 기록을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The current account has been logged in to another device</source>
        <translation>이 계정은 다른 기기에서 로그인되었습니다</translation>
    </message>
    <message>
        <source>network error:</source>
        <translation>네트워크 오류: </translation>
    </message>
    <message>
        <source>Meeting Over</source>
        <translation>회의가 종료되었습니다</translation>
    </message>
    <message>
        <source>Course over</source>
        <translation>수업이 종료되었습니다</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>권한이 없습니다</translation>
    </message>
    <message>
        <source>Get meeting detail failed.</source>
        <translation>회의 정보를 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>get lesson detail failed.</source>
        <translation>수업 정보를 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Meeting id nonentity, please retry</source>
        <translation>회의 ID가 없습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>Room id nonentity, please retry</source>
        <translation>교실 ID가 없습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>Enter Meeting...</source>
        <translation>회의에 입장하는 중...</translation>
    </message>
    <message>
        <source>Enter room...</source>
        <translation>교실에 입장하는 중...</translation>
    </message>
    <message>
        <source>Join meeting timeout</source>
        <translation>회의 입장 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>Join room timeout</source>
        <translation>교실 입장 시간이 초과되었습니다</translation>
    </message>
</context>
<context>
    <name>KyCourseCalendarList</name>
    <message>
        <source>no content</source>
        <translation>내용 없음</translation>
    </message>
    <message>
        <source>Perpetual Meetings</source>
        <translation>상설 회의</translation>
    </message>
    <message>
        <source>Permanent Courses</source>
        <translation>상설 수업</translation>
    </message>
    <message>
        <source>Course over</source>
        <translation>수업이 종료되었습니다</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>권한이 없습니다</translation>
    </message>
    <message>
        <source>Get meeting detail failed.</source>
        <translation>회의 정보를 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>get lesson detail failed.</source>
        <translation>수업 정보를 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Confirm to delete the meeting?</source>
        <translation>이 회의를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Confirm to delete the room?</source>
        <translation>이 교실을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Confirm cancel subscribe?</source>
        <translation>예약을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Confirm cancellation?</source>
        <translation>등록을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>remove failed!</source>
        <translation>삭제하지 못했습니다!</translation>
    </message>
    <message>
        <source>remove success!</source>
        <translation>삭제되었습니다!</translation>
    </message>
    <message>
        <source>cancel apply success</source>
        <translation>등록이 취소되었습니다</translation>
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
    <name>KyCourseEdit</name>
    <message>
        <source>Edit Course</source>
        <translation>강의 편집</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Failed to query room details, please try again</source>
        <translation>강의를 불러오지 못했습니다. 다시 시도하십시오</translation>
    </message>
    <message>
        <source>Room name is empty</source>
        <translation>강의 이름이 비어 있습니다</translation>
    </message>
    <message>
        <source>Lecturer name is empty</source>
        <translation>강사 이름이 비어 있습니다</translation>
    </message>
    <message>
        <source>Room password limit 4 lenth</source>
        <translation>비밀번호는 4자입니다</translation>
    </message>
    <message>
        <source>Please select begin time</source>
        <translation>날짜를 선택하십시오</translation>
    </message>
    <message>
        <source>Please select duration</source>
        <translation>시간을 선택하십시오</translation>
    </message>
    <message>
        <source>The end time cannot be earlier than the start time</source>
        <translation>종료 시간은 시작 시간보다 이를 수 없습니다</translation>
    </message>
</context>
<context>
    <name>KyCourseJoin</name>
    <message>
        <source>Enter Meeting No.</source>
        <translation>회의 번호 입력</translation>
    </message>
    <message>
        <source>Please Enter Meeting No.</source>
        <translation>회의 번호를 입력하십시오</translation>
    </message>
    <message>
        <source>Meeting No.:</source>
        <translation>회의 번호:</translation>
    </message>
    <message>
        <source>No content</source>
        <translation>내용 없음</translation>
    </message>
    <message>
        <source>no content</source>
        <translation>찾을 수 없음</translation>
    </message>
    <message>
        <source>Lecturer:</source>
        <translation>강사:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>시간:</translation>
    </message>
    <message>
        <source>Classroom:</source>
        <translation>교실:</translation>
    </message>
    <message>
        <source>School:</source>
        <translation>학교:</translation>
    </message>
    <message>
        <source>EnterRoom:</source>
        <translation>입장</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>신청</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참가</translation>
    </message>
    <message>
        <source>Overed</source>
        <translation>종료됨</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 입장</translation>
    </message>
    <message>
        <source>Apply Success</source>
        <translation>신청 완료</translation>
    </message>
    <message>
        <source>JoinCourse</source>
        <translation>강의 참가</translation>
    </message>
    <message>
        <source>Enter room number</source>
        <translation>강의실 번호 입력</translation>
    </message>
    <message>
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>/Result</source>
        <translation>/결과</translation>
    </message>
    <message>
        <source>back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>RoomNumber:</source>
        <translation>강의실 번호:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>소요 시간:</translation>
    </message>
    <message>
        <source>Apply join</source>
        <translation>신청</translation>
    </message>
</context>
<context>
    <name>KyCourseListDetail</name>
    <message>
        <source>enterRoom</source>
        <translation>입장</translation>
    </message>
    <message>
        <source>Meeting No.:</source>
        <translation>회의 번호:</translation>
    </message>
    <message>
        <source>Meeting Pwd:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Meeting Detail</source>
        <translation>회의 상세</translation>
    </message>
    <message>
        <source>CourseDetail</source>
        <translation>강의 상세</translation>
    </message>
    <message>
        <source>Lecturer</source>
        <translation>강사</translation>
    </message>
    <message>
        <source>Listener</source>
        <translation>청강</translation>
    </message>
    <message>
        <source>Enter Meeting</source>
        <translation>회의 입장</translation>
    </message>
    <message>
        <source>EnterRoom</source>
        <translation>입장</translation>
    </message>
    <message>
        <source>NoStart</source>
        <translation>시작 전</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>종료됨</translation>
    </message>
    <message>
        <source>ReEnter</source>
        <translation>다시 입장</translation>
    </message>
    <message>
        <source>RoomDetail</source>
        <translation>강의 상세</translation>
    </message>
    <message>
        <source>back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Lecturer:</source>
        <translation>강사:</translation>
    </message>
    <message>
        <source>RoomNum: </source>
        <translation>강의실 번호: </translation>
    </message>
    <message>
        <source>StartTime: </source>
        <translation>시작: </translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>소요 시간: </translation>
    </message>
    <message>
        <source>Room password: </source>
        <translation>비밀번호: </translation>
    </message>
    <message>
        <source>School:</source>
        <translation>학교:</translation>
    </message>
    <message>
        <source>Room number:</source>
        <translation>강의실 번호:</translation>
    </message>
    <message>
        <source>Classroom:</source>
        <translation>교실:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>CancelApply</source>
        <translation>신청 취소</translation>
    </message>
</context>
<context>
    <name>KyCoursePassword</name>
    <message>
        <source>Room password</source>
        <translation>교실 비밀번호</translation>
    </message>
    <message>
        <source>Please enter the room password</source>
        <translation>교실 비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>비밀번호가 틀렸습니다</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>KyCoursePassword</source>
        <translation>수업 비밀번호</translation>
    </message>
    <message>
        <source>Please enter the correct room password number</source>
        <translation>4자리 교실 비밀번호를 입력하세요</translation>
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
