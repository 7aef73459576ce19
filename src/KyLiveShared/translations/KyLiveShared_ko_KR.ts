<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KyCamCtrlPopup</name>
    <message>
        <source>摄像机遥控器</source>
        <translation>카메라 리모컨</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>模式设置</source>
        <translation>모드 설정</translation>
    </message>
    <message>
        <source>室内模式</source>
        <translation>실내 모드</translation>
    </message>
    <message>
        <source>背光模式</source>
        <translation>역광 모드</translation>
    </message>
    <message>
        <source>室外模式</source>
        <translation>실외 모드</translation>
    </message>
    <message>
        <source>大屏模式</source>
        <translation>대형 화면 모드</translation>
    </message>
    <message>
        <source>背光模式：适用于较强背景光场景，例如教室内使用大屏</source>
        <translation>역광 모드: 교실의 대형 화면처럼 배경광이 강한 장면에 적합합니다</translation>
    </message>
    <message>
        <source>大屏模式：适用于超亮背景光场景，例如报告厅带LED屏幕</source>
        <translation>대형 화면 모드: LED 화면이 있는 강당처럼 매우 밝은 배경에 적합합니다</translation>
    </message>
    <message>
        <source>优先有线网络</source>
        <translation>유선 네트워크 우선</translation>
    </message>
</context>
<context>
    <name>KyCameraPane</name>
    <message>
        <source>semi-auto model</source>
        <translation>반자동 모드</translation>
    </message>
    <message>
        <source>fully automatic mode</source>
        <translation>전자동 모드</translation>
    </message>
    <message>
        <source>教师特写</source>
        <translation>교사 클로즈업</translation>
    </message>
    <message>
        <source>教师全景</source>
        <translation>교사 전경</translation>
    </message>
    <message>
        <source>学生特写</source>
        <translation>학생 클로즈업</translation>
    </message>
    <message>
        <source>学生全景</source>
        <translation>학생 전경</translation>
    </message>
    <message>
        <source>电脑画面</source>
        <translation>컴퓨터 화면</translation>
    </message>
    <message>
        <source>板书画面</source>
        <translation>판서 화면</translation>
    </message>
    <message>
        <source>设置预置位</source>
        <translation>프리셋 설정</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>调用预置位</source>
        <translation>프리셋 호출</translation>
    </message>
    <message>
        <source>灵敏度</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>줌</translation>
    </message>
    <message>
        <source>控制</source>
        <translation>제어</translation>
    </message>
    <message>
        <source>当前摄像头无云台控制</source>
        <translation>현재 카메라는 PTZ 제어를 할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>KyCreateLiveDialog</name>
    <message>
        <source>直播类型</source>
        <translation>라이브 유형</translation>
    </message>
    <message>
        <source>直播活动</source>
        <translation>라이브 이벤트</translation>
    </message>
    <message>
        <source>直播教研</source>
        <translation>라이브 교육 연구</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>起始时间</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>活动地点</source>
        <translation>장소</translation>
    </message>
    <message>
        <source>活动简介</source>
        <translation>소개</translation>
    </message>
    <message>
        <source>年级</source>
        <translation>학년</translation>
    </message>
    <message>
        <source>学科</source>
        <translation>과목</translation>
    </message>
    <message>
        <source>公网直播</source>
        <translation>공용망 라이브</translation>
    </message>
    <message>
        <source>是</source>
        <translation>예</translation>
    </message>
    <message>
        <source>否</source>
        <translation>아니오</translation>
    </message>
    <message>
        <source>公网可支持大规模直播活动</source>
        <translation>공용망은 대규모 라이브를 지원합니다</translation>
    </message>
    <message>
        <source>是否可见</source>
        <translation>공개 여부</translation>
    </message>
    <message>
        <source>公开</source>
        <translation>공개</translation>
    </message>
    <message>
        <source>不公开</source>
        <translation>비공개</translation>
    </message>
    <message>
        <source>加密</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>创建直播</source>
        <translation>라이브 만들기</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>直播活动名称</source>
        <translation>라이브 이름</translation>
    </message>
    <message>
        <source>请输入活动地点</source>
        <translation>장소 입력</translation>
    </message>
    <message>
        <source>请输入活动简介</source>
        <translation>소개 입력</translation>
    </message>
    <message>
        <source>请选择年级</source>
        <translation>학년 선택</translation>
    </message>
    <message>
        <source>请选择学科</source>
        <translation>과목 선택</translation>
    </message>
    <message>
        <source> 密码仅支持6位数字</source>
        <translation> 숫자 6자리만</translation>
    </message>
</context>
<context>
    <name>KyLiveInfoTopWidget</name>
    <message>
        <source>标题：</source>
        <translation>제목:</translation>
    </message>
    <message>
        <source>主讲老师：</source>
        <translation>강사:</translation>
    </message>
    <message>
        <source>时间：</source>
        <translation>시간:</translation>
    </message>
</context>
<context>
    <name>KyLiveRemoteEntry</name>
    <message>
        <source>Courses</source>
        <translation>강의 목록</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참가</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>입장</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>KyLiveStudioPage</name>
    <message>
        <source>Sources cannot be placed in this layout</source>
        <translation>이 레이아웃에서는 화면을 놓을 수 없습니다</translation>
    </message>
    <message>
        <source>live list</source>
        <translation>라이브 목록</translation>
    </message>
    <message>
        <source>Creating the live failed</source>
        <translation>라이브를 만들지 못했습니다</translation>
    </message>
    <message>
        <source>live</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>The live has no push address</source>
        <translation>송출 주소가 없습니다</translation>
    </message>
    <message>
        <source>The live stream was disconnected</source>
        <translation>라이브 송출이 끊겼습니다</translation>
    </message>
    <message>
        <source>The device is not bound to the platform</source>
        <translation>장치가 플랫폼에 연결되어 있지 않습니다</translation>
    </message>
</context>
<context>
    <name>KyLiveTitleBar</name>
    <message>
        <source>virtual keying</source>
        <translation>가상 키잉</translation>
    </message>
    <message>
        <source>call</source>
        <translation>통화</translation>
    </message>
</context>
<context>
    <name>KyPageLiveDurationDialog</name>
    <message>
        <source>15分钟</source>
        <translation>15분</translation>
    </message>
    <message>
        <source>30分钟</source>
        <translation>30분</translation>
    </message>
    <message>
        <source>60分钟</source>
        <translation>60분</translation>
    </message>
    <message>
        <source>直播即将结束，是否延后？</source>
        <translation>라이브가 곧 끝납니다. 연장할까요?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>예</translation>
    </message>
    <message>
        <source>否</source>
        <translation>아니오</translation>
    </message>
    <message>
        <source>分钟后再次提醒</source>
        <translation>분 후 다시 알림</translation>
    </message>
    <message>
        <source>延后</source>
        <translation>연장</translation>
    </message>
    <message>
        <source>暂不延后</source>
        <translation>연장 안 함</translation>
    </message>
    <message>
        <source>是否手动结束：</source>
        <translation>수동으로 종료:</translation>
    </message>
</context>
<context>
    <name>KyPageLiveListInfoDelegate</name>
    <message>
        <source>liveing</source>
        <translation>방송 중</translation>
    </message>
    <message>
        <source>begin live</source>
        <translation>라이브 시작</translation>
    </message>
</context>
<context>
    <name>KyPageVKListWidget</name>
    <message>
        <source>列表加载中...</source>
        <translation>목록 불러오는 중...</translation>
    </message>
    <message>
        <source>  微课直播列表</source>
        <translation>  라이브 목록</translation>
    </message>
    <message>
        <source>列表展示7日内数据</source>
        <translation>7일 이내 데이터 표시</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>내용 없음</translation>
    </message>
</context>
<context>
    <name>KyVideoPreview</name>
    <message>
        <source>no camera</source>
        <translation>카메라 없음</translation>
    </message>
    <message>
        <source>foreground</source>
        <translation>전경</translation>
    </message>
    <message>
        <source>background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>figure</source>
        <translation>인물</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>speaker</source>
        <translation>강사</translation>
    </message>
    <message>
        <source>please enter the live name</source>
        <translation>라이브 이름을 입력하세요</translation>
    </message>
    <message>
        <source>please select a time after the current</source>
        <translation>현재 이후의 시간을 선택하세요</translation>
    </message>
    <message>
        <source>the end time of the activity must be longer than the start time!</source>
        <translation>종료 시간은 시작 시간보다 늦어야 합니다!</translation>
    </message>
    <message>
        <source>waitting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>start live</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>create live</source>
        <translation>라이브 만들기</translation>
    </message>
    <message>
        <source>living</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>live_speaker</source>
        <translation>강사:</translation>
    </message>
    <message>
        <source>Fully automatic mode</source>
        <translation>전자동 모드</translation>
    </message>
    <message>
        <source>PTZ off manual control</source>
        <translation>PTZ 수동 제어 꺼짐</translation>
    </message>
    <message>
        <source>start record</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>recording countdown</source>
        <translation>카운트다운</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>녹화 중</translation>
    </message>
    <message>
        <source>suspension</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>recording saveing</source>
        <translation>저장 중</translation>
    </message>
</context>
</TS>