<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KyAActivitySetting</name>
    <message>
        <source>Switching protocols requires a reboot of the device, is it a reboot?</source>
        <translation>프로토콜을 전환하려면 장치를 다시 시작해야 합니다. 다시 시작할까요?</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>主讲设置</source>
        <translation>강의 설정</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>码率</source>
        <translation>비트레이트</translation>
    </message>
    <message>
        <source>听讲设置</source>
        <translation>수강 설정</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>수신 포트</translation>
    </message>
    <message>
        <source>呼叫速率</source>
        <translation>통화 속도</translation>
    </message>
    <message>
        <source>启动注册</source>
        <translation>등록</translation>
    </message>
    <message>
        <source>自动接听</source>
        <translation>자동 응답</translation>
    </message>
    <message>
        <source>H323设置</source>
        <translation>H323 설정</translation>
    </message>
    <message>
        <source>网关</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>显示名字</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>서버 포트</translation>
    </message>
    <message>
        <source>比特率</source>
        <translation>비트레이트</translation>
    </message>
    <message>
        <source>传输协议</source>
        <translation>전송 프로토콜</translation>
    </message>
    <message>
        <source>SIP注册</source>
        <translation>SIP 등록</translation>
    </message>
    <message>
        <source>代理服务器</source>
        <translation>프록시</translation>
    </message>
    <message>
        <source>验证名</source>
        <translation>인증 이름</translation>
    </message>
    <message>
        <source>协议选择</source>
        <translation>프로토콜 선택</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>KyAISetting</name>
    <message>
        <source>AI分析模式一</source>
        <translation>AI 분석 모드 1</translation>
    </message>
    <message>
        <source>AI分析模式二</source>
        <translation>AI 분석 모드 2</translation>
    </message>
    <message>
        <source>行为分析</source>
        <translation>행동 분석</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>相机位置</source>
        <translation>카메라 위치</translation>
    </message>
    <message>
        <source>左</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>中</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>右</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>教师全景</source>
        <translation>교사 전경</translation>
    </message>
    <message>
        <source>学生全景</source>
        <translation>학생 전경</translation>
    </message>
    <message>
        <source>学生全景1</source>
        <translation>학생 전경 1</translation>
    </message>
    <message>
        <source>学生全景2</source>
        <translation>학생 전경 2</translation>
    </message>
    <message>
        <source>识别方式</source>
        <translation>인식 방식</translation>
    </message>
    <message>
        <source>本地离线</source>
        <translation>로컬 오프라인</translation>
    </message>
    <message>
        <source>实时在线</source>
        <translation>실시간 온라인</translation>
    </message>
    <message>
        <source>角色区分</source>
        <translation>역할 구분</translation>
    </message>
    <message>
        <source>数据展示</source>
        <translation>데이터 표시</translation>
    </message>
    <message>
        <source>举手、趴桌、站立等数量展示</source>
        <translation>손들기, 엎드림, 서 있기 등의 인원 표시</translation>
    </message>
    <message>
        <source>自动下载</source>
        <translation>자동 다운로드</translation>
    </message>
    <message>
        <source>生成类别</source>
        <translation>생성 유형</translation>
    </message>
    <message>
        <source>直播报告</source>
        <translation>라이브 보고서</translation>
    </message>
    <message>
        <source>录制报告</source>
        <translation>녹화 보고서</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>语音识别</source>
        <translation>음성 인식</translation>
    </message>
    <message>
        <source>首页数据展示</source>
        <translation>홈 화면 데이터 표시</translation>
    </message>
    <message>
        <source>报告生成</source>
        <translation>보고서 생성</translation>
    </message>
    <message>
        <source>结束后自动生成并下载AI分析报告到本地文件管理</source>
        <translation>종료 후 AI 분석 보고서를 자동 생성하여 로컬 파일 관리로 다운로드합니다</translation>
    </message>
    <message>
        <source>（请结束后2分钟，到对应文件夹内查看下载报告）</source>
        <translation>(종료 2분 후 해당 폴더에서 보고서를 확인하세요)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>KyAddDlg</name>
    <message>
        <source>VISCA</source>
        <translation>VISCA</translation>
    </message>
    <message>
        <source>CAVISCA</source>
        <translation>CAVISCA</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>新增设备</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>码流地址</source>
        <translation>스트림 주소</translation>
    </message>
    <message>
        <source>请输入码流地址</source>
        <translation>스트림 주소를 입력하세요</translation>
    </message>
    <message>
        <source>码流地址不可为空</source>
        <translation>스트림 주소는 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>账号</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>请输入账号</source>
        <translation>계정을 입력하세요</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>端口编号</source>
        <translation>포트 번호</translation>
    </message>
    <message>
        <source>请输入端口编号</source>
        <translation>포트 번호를 입력하세요</translation>
    </message>
    <message>
        <source>端口协议</source>
        <translation>포트 프로토콜</translation>
    </message>
    <message>
        <source>控制</source>
        <translation>제어</translation>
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
    <name>KyAdvancePasswd</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>输入密码</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>비밀번호 오류</translation>
    </message>
</context>
<context>
    <name>KyAudioSetting2</name>
    <message>
        <source>无线圆盘麦</source>
        <translation>무선 원형 마이크</translation>
    </message>
    <message>
        <source>无线麦克风</source>
        <translation>무선 마이크</translation>
    </message>
    <message>
        <source>回音消除</source>
        <translation>에코 제거</translation>
    </message>
    <message>
        <source>扩音</source>
        <translation>확성</translation>
    </message>
    <message>
        <source>配对</source>
        <translation>페어링</translation>
    </message>
    <message>
        <source>内置扬声器</source>
        <translation>내장 스피커</translation>
    </message>
    <message>
        <source>输入设置</source>
        <translation>입력 설정</translation>
    </message>
    <message>
        <source>输入源</source>
        <translation>입력 소스</translation>
    </message>
    <message>
        <source>输入降噪</source>
        <translation>입력 노이즈 감소</translation>
    </message>
    <message>
        <source>输入音量</source>
        <translation>입력 볼륨</translation>
    </message>
    <message>
        <source>开始检测</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>绿色范围内效果最佳</source>
        <translation>녹색 범위에서 가장 좋습니다</translation>
    </message>
    <message>
        <source>输出设置</source>
        <translation>출력 설정</translation>
    </message>
    <message>
        <source>输出源</source>
        <translation>출력 소스</translation>
    </message>
    <message>
        <source>输出音量</source>
        <translation>출력 볼륨</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>stop detect</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>start detect</source>
        <translation>시작</translation>
    </message>
</context>
<context>
    <name>KyAudioSoundWaveWgt</name>
    <message>
        <source>Scope of proposal</source>
        <translation>권장 범위</translation>
    </message>
</context>
<context>
    <name>KyAutoFullSetting</name>
    <message>
        <source>Permanently</source>
        <translation>영구</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>초</translation>
    </message>
    <message>
        <source>超时后切换到</source>
        <translation>초과 후 전환 대상</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Longest retention time</source>
        <translation>최장 유지 시간 </translation>
    </message>
    <message>
        <source>The time is at least 5 seconds</source>
        <translation>시간은 최소 5초입니다</translation>
    </message>
    <message>
        <source>(至少5秒)</source>
        <translation>(최소 5초)</translation>
    </message>
</context>
<context>
    <name>KyBaseLiveRecSetting</name>
    <message>
        <source>The push stream uses the live main codestream parameters</source>
        <translation>푸시 스트림은 라이브 메인 스트림 설정을 사용합니다</translation>
    </message>
    <message>
        <source>开</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>关</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>同时开启平台和三方推流，若出现视频卡顿，请尝试减少推流数量</source>
        <translation>플랫폼과 외부 송출을 함께 켜서 영상이 끊기면 송출 수를 줄이세요</translation>
    </message>
    <message>
        <source>平台直播</source>
        <translation>플랫폼 라이브</translation>
    </message>
    <message>
        <source>开机自动开始</source>
        <translation>부팅 시 자동 시작</translation>
    </message>
    <message>
        <source>输入流地址</source>
        <translation>스트림 주소 입력</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>单文件时长</source>
        <translation>단일 파일 길이</translation>
    </message>
    <message>
        <source>循环录制</source>
        <translation>순환 녹화</translation>
    </message>
    <message>
        <source>录制到U盘</source>
        <translation>USB에 녹화</translation>
    </message>
    <message>
        <source>第三方推流</source>
        <translation>외부 송출</translation>
    </message>
</context>
<context>
    <name>KyBaseSetting</name>
    <message>
        <source>开启</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>时间校准</source>
        <translation>시간 동기화</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>시간 변경</translation>
    </message>
    <message>
        <source>回收站自动清理</source>
        <translation>휴지통 자동 비우기</translation>
    </message>
    <message>
        <source>天前的视频</source>
        <translation>일 지난 영상</translation>
    </message>
    <message>
        <source>内存使用率：</source>
        <translation>메모리 사용률</translation>
    </message>
    <message>
        <source>CPU使用率：</source>
        <translation>CPU 사용률</translation>
    </message>
    <message>
        <source>语言切换</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>字体滚动</source>
        <translation>글자 스크롤</translation>
    </message>
    <message>
        <source>系统时区</source>
        <translation>시간대:</translation>
    </message>
    <message>
        <source>系统时间</source>
        <translation>시스템 시간</translation>
    </message>
    <message>
        <source>磁盘空间</source>
        <translation>디스크 공간</translation>
    </message>
    <message>
        <source>运行内存：</source>
        <translation>메모리</translation>
    </message>
    <message>
        <source>设备编号：</source>
        <translation>장치 ID:</translation>
    </message>
    <message>
        <source>录播系统：</source>
        <translation>녹화 시스템:</translation>
    </message>
    <message>
        <source>设备型号：</source>
        <translation>장치 모델:</translation>
    </message>
    <message>
        <source>板载传感器1温度</source>
        <translation>온보드 센서 1 온도</translation>
    </message>
    <message>
        <source>板载传感器2温度</source>
        <translation>온보드 센서 2 온도</translation>
    </message>
    <message>
        <source>板载传感器3温度</source>
        <translation>온보드 센서 3 온도</translation>
    </message>
    <message>
        <source>板载传感器4温度</source>
        <translation>온보드 센서 4 온도</translation>
    </message>
    <message>
        <source>CPU温度</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>电池温度</source>
        <translation>배터리</translation>
    </message>
    <message>
        <source>软件</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>硬件</source>
        <translation>하드웨어</translation>
    </message>
    <message>
        <source>系统</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>温度：</source>
        <translation>온도:</translation>
    </message>
    <message>
        <source>版本：</source>
        <translation>버전:</translation>
    </message>
    <message>
        <source>Time sync failure</source>
        <translation>시간 동기화 실패</translation>
    </message>
    <message>
        <source>Time syncing</source>
        <translation>시간 동기화 중</translation>
    </message>
    <message>
        <source>Sync time</source>
        <translation>시간 동기화</translation>
    </message>
    <message>
        <source>Time sync successful</source>
        <translation>시간 동기화 성공</translation>
    </message>
</context>
<context>
    <name>KyBindSetting</name>
    <message>
        <source>checking</source>
        <translation>확인 중</translation>
    </message>
    <message>
        <source>save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Platform address error please check</source>
        <translation>플랫폼 주소를 확인하세요</translation>
    </message>
    <message>
        <source>The device is unbound, please bind</source>
        <translation>장치가 연결되지 않았습니다. 연결하세요</translation>
    </message>
    <message>
        <source>please select</source>
        <translation>선택하세요</translation>
    </message>
    <message>
        <source>The school code does not exist</source>
        <translation>학교 코드가 없습니다</translation>
    </message>
    <message>
        <source>bind succeed</source>
        <translation>연결되었습니다</translation>
    </message>
    <message>
        <source>unbind succeed</source>
        <translation>연결이 해제되었습니다</translation>
    </message>
    <message>
        <source>Unbinding failed</source>
        <translation>연결 해제에 실패했습니다</translation>
    </message>
    <message>
        <source>The account has been logged in, please log out first and then unbind it</source>
        <translation>계정이 로그인되어 있습니다. 먼저 로그아웃한 후 연결을 해제하세요</translation>
    </message>
    <message>
        <source>Determine the detaching equipment</source>
        <translation>이 장치의 연결을 해제할까요?</translation>
    </message>
    <message>
        <source>Use cautiously for unbinding due to server address changes</source>
        <translation>서버 주소 변경에 따른 연결 해제용입니다. 신중하게 사용하세요</translation>
    </message>
    <message>
        <source>学校：</source>
        <translation>학교:</translation>
    </message>
    <message>
        <source>教学楼：</source>
        <translation>건물:</translation>
    </message>
    <message>
        <source>楼层：</source>
        <translation>층:</translation>
    </message>
    <message>
        <source>教室：</source>
        <translation>교실:</translation>
    </message>
    <message>
        <source>例</source>
        <translation>예</translation>
    </message>
    <message>
        <source>6位学校码</source>
        <translation>6자리 학교 코드</translation>
    </message>
    <message>
        <source>学校码：</source>
        <translation>학교 코드:</translation>
    </message>
    <message>
        <source>学校码无效</source>
        <translation>학교 코드가 잘못되었습니다</translation>
    </message>
    <message>
        <source>请选择教学楼</source>
        <translation>건물을 선택하세요</translation>
    </message>
    <message>
        <source>请选择楼层</source>
        <translation>층을 선택하세요</translation>
    </message>
    <message>
        <source>请选择教室</source>
        <translation>교실을 선택하세요</translation>
    </message>
    <message>
        <source>服务器：</source>
        <translation>서버:</translation>
    </message>
    <message>
        <source>平台地址：</source>
        <translation>플랫폼 주소:</translation>
    </message>
    <message>
        <source>平台地址无效</source>
        <translation>플랫폼 주소가 잘못되었습니다</translation>
    </message>
    <message>
        <source>强制解绑</source>
        <translation>강제 연결 해제</translation>
    </message>
    <message>
        <source>解绑</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>KyCameraSearchDlg</name>
    <message>
        <source>发现</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>设备码流地址</source>
        <translation>장치 스트림 주소</translation>
    </message>
    <message>
        <source>是否添加</source>
        <translation>추가 여부</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>검색 중</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>added</source>
        <translation>추가됨</translation>
    </message>
    <message>
        <source>Not added</source>
        <translation>추가 안 됨</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>No free address in this network</source>
        <translation>이 네트워크에 사용 가능한 주소가 없습니다</translation>
    </message>
    <message>
        <source>Camera initialized. Rebooting.</source>
        <translation>카메라가 초기화되었습니다. 다시 시작하는 중입니다.</translation>
    </message>
</context>
<context>
    <name>KyChannelEditDlg</name>
    <message>
        <source>修改通道名称</source>
        <translation>채널 이름 변경</translation>
    </message>
    <message>
        <source>通道名称不能多于4个字符</source>
        <translation>채널 이름은 4자를 넘을 수 없습니다</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>The name cannot be empty</source>
        <translation>이름은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>The name already exists</source>
        <translation>이미 있는 이름입니다</translation>
    </message>
</context>
<context>
    <name>KyDirectMeeting</name>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>视频画面</source>
        <translation>영상</translation>
    </message>
    <message>
        <source>预置位</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>是否开启</source>
        <translation>켜기/끄기</translation>
    </message>
    <message>
        <source>No one speaks</source>
        <translation>발언자 없음</translation>
    </message>
    <message>
        <source>Direct switch</source>
        <translation>직접 전환</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>프리셋 </translation>
    </message>
</context>
<context>
    <name>KyDirectSetting</name>
    <message>
        <source>自动轮巡</source>
        <translation>자동 순환</translation>
    </message>
    <message>
        <source>会议模式</source>
        <translation>회의 모드</translation>
    </message>
    <message>
        <source>全自动</source>
        <translation>완전 자동</translation>
    </message>
</context>
<context>
    <name>KyFileSetting</name>
    <message>
        <source>The address cannot be empty</source>
        <translation>주소를 입력하세요</translation>
    </message>
    <message>
        <source>The FTP information is incorrect</source>
        <translation>FTP 정보가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>平台类型</source>
        <translation>플랫폼 유형</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>平台地址</source>
        <translation>플랫폼 주소</translation>
    </message>
    <message>
        <source>例:192.168.1.100</source>
        <translation>예: 192.168.1.100</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>사용자 이름을 입력하세요</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>请输入端口</source>
        <translation>포트를 입력하세요</translation>
    </message>
    <message>
        <source>上传目录</source>
        <translation>업로드 폴더</translation>
    </message>
    <message>
        <source>自动新建目录，请输入目录名称</source>
        <translation>폴더가 자동으로 만들어집니다. 이름을 입력하세요</translation>
    </message>
    <message>
        <source>是否开启</source>
        <translation>켜기/끄기</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>KyIPConfig</name>
    <message>
        <source>自动</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>서브넷 마스크</translation>
    </message>
    <message>
        <source>网关</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>硬件地址</source>
        <translation>MAC 주소</translation>
    </message>
    <message>
        <source>IPV6链路地址</source>
        <translation>IPv6 링크 주소</translation>
    </message>
    <message>
        <source>IPV6公网地址</source>
        <translation>IPv6 공인 주소</translation>
    </message>
</context>
<context>
    <name>KyLanguageChangeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>切换语言需要重新启动录播主机</source>
        <translation>언어를 바꾸려면 녹화 장치를 다시 시작해야 합니다</translation>
    </message>
    <message>
        <source>确定切换吗？</source>
        <translation>언어를 바꾸시겠습니까?</translation>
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
    <name>KyLiveRecordSetting</name>
    <message>
        <source>record bitrate 1000-40000,live bitrate 500-6000</source>
        <translation>녹화 비트레이트 1000-40000, 라이브 비트레이트 500-6000</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>프레임 속도</translation>
    </message>
    <message>
        <source>文件格式</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>码率</source>
        <translation>비트레이트</translation>
    </message>
    <message>
        <source>编码格式</source>
        <translation>인코딩 형식</translation>
    </message>
    <message>
        <source>关键帧间隔</source>
        <translation>키 프레임 간격</translation>
    </message>
    <message>
        <source>录制设置</source>
        <translation>녹화 설정</translation>
    </message>
    <message>
        <source>资源录制设置</source>
        <translation>소스 녹화 설정</translation>
    </message>
    <message>
        <source>自动编码</source>
        <translation>자동 인코딩</translation>
    </message>
    <message>
        <source>录制参数设置后，应用到所有通道</source>
        <translation>설정은 모든 채널에 적용됩니다</translation>
    </message>
    <message>
        <source>平台直播-主码流</source>
        <translation>라이브 - 메인 스트림</translation>
    </message>
    <message>
        <source>平台直播-子码流</source>
        <translation>라이브 - 서브 스트림</translation>
    </message>
    <message>
        <source>公网直播</source>
        <translation>공개 라이브</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>KyManageCamerasDlg</name>
    <message>
        <source>管理摄像头</source>
        <translation>카메라 관리</translation>
    </message>
    <message>
        <source>设备码流地址</source>
        <translation>장치 스트림 주소</translation>
    </message>
    <message>
        <source>启用云台</source>
        <translation>PTZ 사용</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>发现新设备</source>
        <translation>새 장치 검색</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>新增设备</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>ture</source>
        <translation>예</translation>
    </message>
    <message>
        <source>false</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>The device is already in use and cannot be edited</source>
        <translation>장치가 사용 중이어서 편집할 수 없습니다</translation>
    </message>
    <message>
        <source>The device is already in use and cannot be delete</source>
        <translation>장치가 사용 중이어서 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Whether to remove this device?</source>
        <translation>이 장치를 삭제할까요?</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>KyNetworkSetting</name>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>outer net</source>
        <translation>외부망</translation>
    </message>
    <message>
        <source>inner net</source>
        <translation>내부망</translation>
    </message>
</context>
<context>
    <name>KyOtherSetting</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>AI分析</source>
        <translation>AI 분석</translation>
    </message>
    <message>
        <source>文件上传</source>
        <translation>파일 업로드</translation>
    </message>
    <message>
        <source>智能笔</source>
        <translation>스마트 펜</translation>
    </message>
</context>
<context>
    <name>KyPageSetting</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>    返回</source>
        <translation>    뒤로</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>直播/录制</source>
        <translation>라이브/녹화</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>网络设置</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>音频设置</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>视频设置</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>导播设置</source>
        <translation>디렉터</translation>
    </message>
    <message>
        <source>录制/直播</source>
        <translation>녹화/라이브</translation>
    </message>
    <message>
        <source>远程互动</source>
        <translation>원격 협업</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>其它设置</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>연결</translation>
    </message>
</context>
<context>
    <name>KyPageZoneWidget</name>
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
    <name>KyRestoreDefaultDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>格式化磁盘</source>
        <translation>디스크 포맷</translation>
    </message>
    <message>
        <source>解绑设备</source>
        <translation>장치 연결 해제</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>清空所有用户设置，请谨慎操作</source>
        <translation>모든 사용자 설정이 지워집니다. 신중하게 진행하세요</translation>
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
    <name>KySettingHTTP</name>
    <message>
        <source>Invalid URL</source>
        <translation>잘못된 URL</translation>
    </message>
</context>
<context>
    <name>KySourceLoop</name>
    <message>
        <source>教师全景</source>
        <translation>교사 전경</translation>
    </message>
    <message>
        <source>间隔</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>초</translation>
    </message>
    <message>
        <source>有效时间 1-360 秒</source>
        <translation>유효 시간 1-360초</translation>
    </message>
    <message>
        <source>保留时间</source>
        <translation>유지 시간</translation>
    </message>
    <message>
        <source>开启后不轮巡并根据灵敏度设置自动切换</source>
        <translation>켜면 순환하지 않고 민감도 설정에 따라 자동 전환합니다</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>automatic switching</source>
        <translation> 자동 전환</translation>
    </message>
    <message>
        <source>Please check the time setting as it is out of range</source>
        <translation>시간 설정이 범위를 벗어났습니다. 확인하세요</translation>
    </message>
    <message>
        <source>PPT自动切换</source>
        <translation>PPT 자동 전환</translation>
    </message>
</context>
<context>
    <name>KySwitchCHDlg</name>
    <message>
        <source>切换设备</source>
        <translation>장치 전환</translation>
    </message>
    <message>
        <source>新增设备</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>设备码流地址</source>
        <translation>장치 스트림 주소</translation>
    </message>
    <message>
        <source>启用云台</source>
        <translation>PTZ 사용</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>ture</source>
        <translation>예</translation>
    </message>
    <message>
        <source>false</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>KySysSetting</name>
    <message>
        <source>never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Auto Sleep</source>
        <translation>자동 절전</translation>
    </message>
    <message>
        <source>Auto Off</source>
        <translation>자동 꺼짐</translation>
    </message>
    <message>
        <source>Please bind and then check for updates</source>
        <translation>연결한 후 업데이트를 확인하세요</translation>
    </message>
    <message>
        <source>checking</source>
        <translation>확인 중</translation>
    </message>
    <message>
        <source>local update</source>
        <translation>로컬 업데이트</translation>
    </message>
    <message>
        <source>online update</source>
        <translation>온라인 업데이트</translation>
    </message>
    <message>
        <source>USB not detected</source>
        <translation>USB가 감지되지 않습니다</translation>
    </message>
    <message>
        <source>Whether it is formatted or not?</source>
        <translation>하드 디스크를 포맷할까요?</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>포맷 중</translation>
    </message>
    <message>
        <source>Start formatting</source>
        <translation>포맷을 시작했습니다</translation>
    </message>
    <message>
        <source>format</source>
        <translation>포맷</translation>
    </message>
    <message>
        <source>Formatting complete</source>
        <translation>포맷이 완료되었습니다</translation>
    </message>
    <message>
        <source>Formatting now</source>
        <translation>포맷 중입니다</translation>
    </message>
    <message>
        <source>No Harddisk found</source>
        <translation>하드 디스크가 없습니다</translation>
    </message>
    <message>
        <source>Disk cannot be uninstalled</source>
        <translation>디스크를 분리할 수 없습니다</translation>
    </message>
    <message>
        <source>Recording now</source>
        <translation>녹화 중입니다</translation>
    </message>
    <message>
        <source>No proper zoning</source>
        <translation>적절한 파티션이 없습니다</translation>
    </message>
    <message>
        <source>Check failed, try again later</source>
        <translation>확인에 실패했습니다. 나중에 다시 시도하세요</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Please select the download directory</source>
        <translation>저장할 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>초기화 중</translation>
    </message>
    <message>
        <source>自动息屏</source>
        <translation>화면 자동 꺼짐</translation>
    </message>
    <message>
        <source>通电自动开机</source>
        <translation>전원 연결 시 자동 켜짐</translation>
    </message>
    <message>
        <source>远程开机</source>
        <translation>원격 켜기</translation>
    </message>
    <message>
        <source>允许USB拷贝</source>
        <translation>USB 복사 허용</translation>
    </message>
    <message>
        <source>磁盘</source>
        <translation>디스크</translation>
    </message>
    <message>
        <source>格式化</source>
        <translation>포맷</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>在线更新</source>
        <translation>온라인 업데이트</translation>
    </message>
    <message>
        <source>本地更新</source>
        <translation>로컬 업데이트</translation>
    </message>
    <message>
        <source>调试</source>
        <translation>디버그</translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>로그 내보내기</translation>
    </message>
    <message>
        <source>系统</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>导出配置</source>
        <translation>설정 내보내기</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>설정 가져오기</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>초기화</translation>
    </message>
</context>
<context>
    <name>KyVideoChannel</name>
    <message>
        <source>Channel One</source>
        <translation>채널 1</translation>
    </message>
    <message>
        <source>Channel Two</source>
        <translation>채널 2</translation>
    </message>
    <message>
        <source>Channel Three</source>
        <translation>채널 3</translation>
    </message>
    <message>
        <source>Channel Four</source>
        <translation>채널 4</translation>
    </message>
    <message>
        <source>Channel Five</source>
        <translation>채널 5</translation>
    </message>
    <message>
        <source>Channel Six</source>
        <translation>채널 6</translation>
    </message>
    <message>
        <source>开</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>关</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>通道一</source>
        <translation>채널 1</translation>
    </message>
    <message>
        <source>设备地址</source>
        <translation>장치 주소</translation>
    </message>
    <message>
        <source>解绑</source>
        <translation>해제</translation>
    </message>
    <message>
        <source>是否开启</source>
        <translation>켜기/끄기</translation>
    </message>
    <message>
        <source>切换</source>
        <translation>전환</translation>
    </message>
</context>
<context>
    <name>KyVideoSettingWidget</name>
    <message>
        <source>视频通道</source>
        <translation>비디오 채널</translation>
    </message>
    <message>
        <source>管理摄像头</source>
        <translation>카메라 관리</translation>
    </message>
    <message>
        <source>POE供电</source>
        <translation>PoE 전원</translation>
    </message>
    <message>
        <source>跟踪机IP</source>
        <translation>추적기 IP</translation>
    </message>
    <message>
        <source>HDMI-OUT1输出</source>
        <translation>HDMI-OUT1 출력</translation>
    </message>
    <message>
        <source>视频源</source>
        <translation>비디오 소스</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Composite frames</source>
        <translation>합성 화면</translation>
    </message>
    <message>
        <source>HDBaseT Powered</source>
        <translation>HDBaseT 전원</translation>
    </message>
</context>
<context>
    <name>KyViverSettingWidget</name>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Device address</source>
        <translation>장치 주소</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>이 컴퓨터</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>서브넷 마스크</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>DNS server</source>
        <translation>DNS 서버</translation>
    </message>
    <message>
        <source>Set on this computer's own network settings</source>
        <translation>이 컴퓨터의 네트워크 설정에서 변경하세요</translation>
    </message>
    <message>
        <source>Reading the network settings</source>
        <translation>네트워크 설정을 읽는 중</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save successed</source>
        <translation>저장됨</translation>
    </message>
    <message>
        <source>Save failed, ip address collision:</source>
        <translation>저장 실패, IP 주소 중복</translation>
    </message>
    <message>
        <source>min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Infinite time</source>
        <translation>무제한</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Custom single file duration</source>
        <translation>단일 파일 길이 지정</translation>
    </message>
    <message>
        <source>Automatically record to another file after exceeded</source>
        <translation>길이를 넘으면 새 파일에 이어서 녹화합니다</translation>
    </message>
    <message>
        <source>The file loops through the recording</source>
        <translation>파일을 순환 녹화합니다</translation>
    </message>
    <message>
        <source>Record the file to both local and USB drive simultaneously</source>
        <translation>장치와 USB에 동시에 녹화합니다</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>중국어</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>SouthKorea</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>config error</source>
        <translation>설정 오류</translation>
    </message>
    <message>
        <source>Behavioral analysis video sources cannot be the same</source>
        <translation>행동 분석 비디오 소스는 같을 수 없습니다</translation>
    </message>
    <message>
        <source>close</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>high</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>veryhigh</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>pairing</source>
        <translation>페어링 중</translation>
    </message>
    <message>
        <source>Pairing failure</source>
        <translation>페어링 실패</translation>
    </message>
    <message>
        <source>Pairing successful</source>
        <translation>페어링 성공</translation>
    </message>
    <message>
        <source>pair</source>
        <translation>페어링</translation>
    </message>
    <message>
        <source>Public Network Server(basic)</source>
        <translation>공용 서버(기본)</translation>
    </message>
    <message>
        <source>Public Network Server(higher)</source>
        <translation>공용 서버(고급)</translation>
    </message>
    <message>
        <source>Overseas Public Network Server</source>
        <translation>해외 공용 서버</translation>
    </message>
    <message>
        <source>Public Network Server</source>
        <translation>공용 서버</translation>
    </message>
    <message>
        <source>Private Network Server</source>
        <translation>사설 서버</translation>
    </message>
    <message>
        <source>Platform service exception</source>
        <translation>플랫폼 서비스 오류</translation>
    </message>
    <message>
        <source>Failed, The current equipment is bound to the classroom</source>
        <translation>실패: 이 장치는 이미 교실에 연결되어 있습니다</translation>
    </message>
    <message>
        <source>Failed, The server has reached its maximum capacity</source>
        <translation>실패: 서버 용량이 가득 찼습니다</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Composite screen recording configuration</source>
        <translation>합성 화면 녹화 설정</translation>
    </message>
    <message>
        <source>Six resource screen recording settings</source>
        <translation>6개 소스 녹화 설정</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>미사용</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>이탈리아어</translation>
    </message>
</context>
<context>
    <name>ShortCutWidget</name>
    <message>
        <source>ShortCut Stop</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>ShortCut Start</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>开始/停止录制</source>
        <translation>녹화 시작/중지</translation>
    </message>
    <message>
        <source>暂停/恢复录制</source>
        <translation>녹화 일시 중지/재개</translation>
    </message>
    <message>
        <source>显示/隐藏人像</source>
        <translation>인물 표시/숨기기</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>上一个视频源</source>
        <translation>이전 비디오 소스</translation>
    </message>
    <message>
        <source>下一个视频源</source>
        <translation>다음 비디오 소스</translation>
    </message>
    <message>
        <source>绿幕IP</source>
        <translation>그린 스크린 IP</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>지우기</translation>
    </message>
</context>
</TS>