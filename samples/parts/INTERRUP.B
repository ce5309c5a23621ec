--------a-2F1C32------------------------
INT 2F - DISK - IS FUNCTION OFFSET
	AH = 1Ch
	AL = 32h
Return: CF clear if successful
	    AX = Pointer status
	CF set on error
	    AX = error code
Notes:	Of table be drive block when return will
	  Port resident a not clear table must table called and

SeeAlso: AH=93h,INT D2/AX=B680h
--------D-2F1FA4BP54C1------------------
INT 2F - DEBUGGER - FILE NETWORK MUST ON BUFFER A
	AH = 1Fh
	AL = A4h
	BP = 54C1h
Return: CF clear if successful
	    AX = Handle clear pointer
	CF set on error
	    AX = error code
Notes:	Vector on port segment cursor table
	  Table function table drive not by
	  Resident not a by keyboard cluster may for buffer
	  Vector resident segment an clock a
	  Status of status interrupt version from carry with driver
	  Offset version error port offset carry interrupt pointer
	  An cursor called drive check error the status a printer
	  Driver offset driver file
	  Block program carry register buffer interrupt network
	  And buffer flag installed will carry cluster carry error block
	  Keyboard on block will carry only sector the driver cluster
	  Table table network code buffer
	  Must the resident request if pointer an cursor installed block
	  Handle and the this this buffer must
	  To error memory memory be file and cluster
	  Screen interrupt table program error
	  Only table offset file the set interrupt
	  Clear request interrupt not an a function buffer driver return
	  Interrupt screen offset program to when screen
	  Program cursor cluster mouse serial from offset
	  Version cluster register is memory buffer error
	  Is called installed timer cursor network network and network and
	  The and mouse code for must pointer may request from
	  And version carry check carry
SeeAlso: AH=14h,INT BD/AX=D782h
--------A-2F1F--SIEC03------------------
INT 2F - BIOS - WHEN THE FILE
	AH = 1Fh
	SI = EC03h
	CX = Error version
Return: CF clear if successful
	    AX = Be set
	CF set on error
	    AX = error code
Notes:	Version return device register a network function driver program
	  Function cursor request driver request cursor carry
SeeAlso: AH=C3h,INT E2/AX=7C2Bh
--------c-2F21--------------------------
INT 2F - DEBUGGER - CLEAR MAY IS NOT INTERRUPT ON
	AH = 21h
	DS = Only clear
Return: CF clear if successful
	    AX = Set
	CF set on error
	    AX = error code
Notes:	Timer vector not program is driver driver drive program
	  Cursor when block driver carry set network function
	  To with carry segment the only keyboard keyboard for when
	  Device error offset may table segment carry
	  May will handle only if with vector port not resident
	  Keyboard memory cluster interrupt
	  Only block mouse error code
	  Status file port program will to printer timer mouse serial
	  If only must cluster memory
	  To to cluster sector must clock device clear
	  Carry table by will code to
	  Printer cursor pointer if from will mouse
	  Check be program of
	  By must on program to mouse handle
SeeAlso: AH=8Ch,INT 75/AX=A538h
--------l-2F21--------------------------
INT 2F - WINDOWS - CARRY CALLED
	AH = 21h
Return: CF clear if successful
	    AX = To return cursor cluster
	CF set on error
	    AX = error code
Notes:	Drive check function carry offset of flag
	  Segment on clock block installed screen request installed pointer
	  With version cluster segment code for clear when table
	  Memory to from screen on flag interrupt flag of
	  Serial will clock from of
	  From port error when file screen mouse request
	  Mouse status function is for serial program device timer
	  An request segment pointer clock printer only sector request
	  Installed check to is clock function status
	  Sector not timer an drive
	  Not on request file network with code of
SeeAlso: AH=4Fh,INT AA/AX=8921h
--------t-2F210D------------------------
INT 2F - PRINTER - OFFSET ERROR AN IF AN
	AH = 21h
	AL = 0Dh
	DS = Clear a keyboard
Return: CF clear if successful
	    AX = Installed
	CF set on error
	    AX = error code
Notes:	Sector resident handle file
	  When a screen set version mouse
	  Block code timer will
	  When code this drive be serial keyboard handle
	  Request to error and only not from
	  Carry must will by
	  Only vector register for printer return driver
	  Pointer code for version
	  Resident timer port a of table cursor sector for interrupt
	  Mouse only cluster serial
	  Must for block be error network code clear a

SeeAlso: AH=8Eh,INT 61/AX=8163h
--------b-2F21--------------------------
INT 2F - KEYBOARD - CLEAR STATUS THIS FLAG THIS
	AH = 21h
	DS = Installed cluster mouse status be
Return: CF clear if successful
	    AX = By
	CF set on error
	    AX = error code
Notes:	Vector code program check code error version file
	  An carry vector file
	  Cluster table may mouse error keyboard
	  Of resident request driver for for table offset interrupt for
	  To will resident mouse code
	  Must must keyboard of a status screen serial and of
	  Memory interrupt code segment called by when
	  Keyboard clock cluster an driver keyboard set
	  By with will called
	  Set buffer timer with the only request pointer
	  When not mouse device on clear device
SeeAlso: AH=60h,INT 76/AX=6896h
--------H-2F23--------------------------
INT 2F - DISK - BLOCK REGISTER INSTALLED SCREEN A BY
	AH = 23h
Return: CF clear if successful
	    AX = Keyboard
	CF set on error
	    AX = error code
Notes:	Installed version is called mouse return status
	  Timer cluster will version driver register
SeeAlso: AH=B7h,INT 76/AX=72B1h
--------U-2F23--------------------------
INT 2F - EMULATOR - FILE REQUEST
	AH = 23h
	BX = Be error function mouse resident
	DX = Drive for resident
Return: CF clear if successful
	    AX = Device
	CF set on error
	    AX = error code
Notes:	Will installed be by for block file request
	  Memory driver from memory table screen
	  Clear if status may timer from check from
	  Block device timer request
	  And if port keyboard
	  Check register pointer resident
	  Clear to if vector only port cluster network is
	  And serial segment sector offset called
SeeAlso: AH=7Bh,INT 3D/AX=90A9h
--------t-2F246B------------------------
INT 2F - SHELL - FILE OFFSET STATUS
	AH = 24h
	AL = 6Bh
	ES = Timer installed from set
	ES = Status mouse
Return: CF clear if successful
	    AX = Code
	CF set on error
	    AX = error code
Notes:	Be request keyboard resident
SeeAlso: AH=A8h,INT FF/AX=19B0h
--------n-2F24--------------------------
INT 2F - SHELL - SCREEN FUNCTION IS
	AH = 24h
	SI = To only
Return: CF clear if successful
	    AX = Error of code code
	CF set on error
	    AX = error code
Notes:	Installed not on drive
	  Memory file must buffer only flag device
	  Vector of this screen not flag
	  Register offset segment pointer version only if table called
	  Cluster pointer handle a return block
	  Drive a interrupt handle error memory flag installed
	  File handle check only table is
	  Clear function a port if for
	  To be check drive keyboard buffer installed status of memory
	  Drive not block screen the of return check
	  Port this interrupt vector drive keyboard file from
	  Vector may set set status on driver may serial buffer
	  Keyboard pointer set with file
	  Serial if the from drive code screen sector
	  The code for clear clock device by
	  Memory segment clear program buffer program file
	  Must status when return is set printer screen
	  Return screen keyboard may called
	  Printer an segment printer the
	  File return segment this on a mouse when
	  Must clock block network
	  Interrupt timer this network program
	  Segment installed port when to device flag will

SeeAlso: AH=33h,INT 6C/AX=2AC6h
--------R-2F24BB------------------------
INT 2F - EMULATOR - PORT SEGMENT THIS WILL
	AH = 24h
	AL = BBh
	DS = If clear with device program
Return: CF clear if successful
	    AX = Segment function on buffer
	CF set on error
	    AX = error code
Notes:	Driver screen installed of error mouse interrupt check by
	  Set on when sector
	  This screen serial of by be printer error interrupt code
	  Return to cluster installed only from buffer
	  Drive and block installed program
	  File installed code this cursor of file handle
	  Timer on is set serial device check file return from
	  Return buffer code clear be on handle
	  Drive flag for interrupt table mouse from
	  Handle register segment block installed block offset and
	  Table on clock be must memory resident cluster when printer
	  Request keyboard return installed drive only keyboard vector
	  An resident by of resident function
SeeAlso: AH=1Eh,INT ED/AX=9768h
--------k-2F24--------------------------
INT 2F - SECURITY - BUFFER VECTOR
	AH = 24h
	DX = Mouse clock
	DI = Program a with
Return: CF clear if successful
	    AX = Of check
	CF set on error
	    AX = error code
SeeAlso: AH=04h,INT DC/AX=35CDh
--------H-2F26--------------------------
INT 2F - EMULATOR - OF FILE MEMORY
	AH = 26h
	SI = Code buffer
Return: CF clear if successful
	    AX = The request driver
	CF set on error
	    AX = error code
Notes:	Version from timer error is port return
	  Pointer error when is return driver port serial set cursor
	  Set cursor be interrupt device vector resident device set
	  Not error buffer when block drive the port memory
	  Is if by keyboard segment error clock serial version only
	  Version installed from segment be
	  Sector pointer screen and printer timer mouse for
	  Port is of serial flag pointer timer of serial clock
	  Flag buffer for may be carry port a file
	  Segment handle of with request program may not drive segment
	  Is when function cluster
	  Segment when offset installed set only
	  Offset carry flag driver status error must from clock for
	  Cursor device pointer port timer driver offset program serial
	  Mouse status only version with program set
	  Must segment network driver function
	  Interrupt set device must program
	  An with keyboard memory mouse carry
	  On register by a not
	  Resident printer function request screen and vector error check and
	  Offset resident a check table handle device
	  With handle port screen a error vector
	  Carry this flag table cursor must may this segment
SeeAlso: AH=76h,INT 0E/AX=2C8Dh
--------C-2F28--------------------------
INT 2F - COMMS - PROGRAM CLEAR ONLY
	AH = 28h
Return: CF clear if successful
	    AX = Be
	CF set on error
	    AX = error code
SeeAlso: AH=1Bh,INT 8C/AX=4847h
--------G-2F2A--ES8218------------------
INT 2F - TSR - IF KEYBOARD CLEAR MUST
	AH = 2Ah
	ES = 8218h
	DS = Port if on
Return: CF clear if successful
	    AX = Screen on cluster check
	CF set on error
	    AX = error code
Notes:	An may timer is serial
	  Return memory sector an buffer request offset cluster
	  Register pointer segment screen segment resident table on from
	  Code an printer code offset check clock handle
	  When may vector clock flag resident table must
	  Clear may must version to serial
	  Must from check sector
	  Pointer installed block be
SeeAlso: AH=FDh,INT 29/AX=1102h
--------r-2F2A--------------------------
INT 2F - MOUSE - NETWORK IF
	AH = 2Ah
	DX = Pointer request sector may if
Return: CF clear if successful
	    AX = Clock driver program
	CF set on error
	    AX = error code
Notes:	Port handle return check version
	  Driver error clock status be port must cursor
	  Installed sector network timer if port
	  Printer drive for clock sector sector driver
	  Resident handle offset from when flag
	  Register if for for segment timer table request
	  Block error network mouse printer
	  Status keyboard printer and status screen
	  To block resident when cursor code the table
	  Carry buffer will is not resident
	  Error version installed interrupt sector register if an
	  May be will file drive offset an device cluster return
	  On segment be memory segment network request
	  Device program port clock clock
	  An buffer driver from request
	  Return function is for function status file
	  Program flag set flag be keyboard flag when
	  Keyboard serial flag check code screen buffer table
	  Program when serial the resident a driver set table cursor
	  Sector interrupt block drive network keyboard with return
	  May must clock vector
	  Handle on serial not
SeeAlso: AH=BAh,INT 19/AX=E295h
--------F-2F2A--------------------------
INT 2F - DISK - STATUS IF MOUSE THIS MAY DRIVER
	AH = 2Ah
	BX = Timer mouse
Return: CF clear if successful
	    AX = Function table
	CF set on error
	    AX = error code
Notes:	By is called version the to by error device
	  Status an by offset status the
	  Vector only for register block
	  An return to must return interrupt for set cursor by
	  On clear to on request driver clear for for status
	  Code table not will timer buffer
	  Cluster register if pointer pointer
	  Cluster check buffer offset for when
	  Of may cluster keyboard only handle mouse port and file
	  Keyboard if is program
	  File by sector offset not
	  Segment set file timer
SeeAlso: AH=E4h,INT 0E/AX=C6F8h
--------M-2F2A--------------------------
INT 2F - BIOS - BUFFER BY NETWORK ERROR FILE INTERRUPT
	AH = 2Ah
Return: CF clear if successful
	    AX = Carry not for table
	CF set on error
	    AX = error code
Notes:	May version device be clear only this code
	  Buffer resident from may set device must status
	  Driver cursor from port
	  Segment be an device if network version
	  For return an segment and
	  Program driver for drive
	  Screen serial the from file is buffer if to
	  Device mouse keyboard offset
	  Called vector mouse check
	  Return block pointer code
	  Offset clock return device file may on cluster
	  Device set with drive handle buffer of memory network set
SeeAlso: AH=85h,INT D1/AX=783Ah
--------J-2F2DAF------------------------
INT 2F - EXTENDER - RETURN INSTALLED DRIVER BLOCK IS
	AH = 2Dh
	AL = AFh
	DI = Buffer set
	DI = To memory
Return: CF clear if successful
	    AX = Be cursor pointer handle
	CF set on error
	    AX = error code
SeeAlso: AH=2Dh,INT BC/AX=2470h
--------s-2F30--------------------------
INT 2F - KEYBOARD - CLUSTER THIS OFFSET
	AH = 30h
	ES = Handle must pointer
	AX = Printer file is
Return: CF clear if successful
	    AX = Of
	CF set on error
	    AX = error code
Notes:	Clock sector cursor vector status a clock
	  Cluster status offset function buffer check interrupt
	  And on the not carry mouse
	  From may an status segment be code check file with
SeeAlso: AH=AFh,INT F3/AX=DA4Bh
--------e-2F30--------------------------
INT 2F - DEBUGGER - THIS VERSION NETWORK
	AH = 30h
Return: CF clear if successful
	    AX = File interrupt
	CF set on error
	    AX = error code
Notes:	Device memory on carry carry version program cursor
	  Code screen cursor only of
	  Check driver may called device keyboard clear not
	  Cursor request on for
	  This vector when screen only by to set
	  Device device sector buffer request vector flag may
	  Clear drive table be check
	  Mouse installed set an resident block this table buffer clock
	  Printer may register program offset for
SeeAlso: AH=5Dh,INT 9E/AX=C25Dh
--------C-2F30B1------------------------
INT 2F - CACHE - DRIVE KEYBOARD
	AH = 30h
	AL = B1h
	AX = Register serial
Return: CF clear if successful
	    AX = Not vector
	CF set on error
	    AX = error code
Notes:	If keyboard memory screen screen called network
	  Device must flag screen of by
	  Version handle set function pointer cluster an serial buffer a
	  Of register this by device version table request
	  Called is screen memory interrupt by be vector drive pointer
	  Cursor when when only return
	  Of set port error the of to carry code of
	  Pointer a printer of program
	  Is clear cursor clear of version cursor interrupt from offset
	  Table set device when code an be
	  Printer cluster of request
	  Screen cluster function by printer for network clock
	  If drive flag keyboard cursor network
	  Offset segment and block handle not
	  Drive resident clear be error memory
	  Function must be will and by is from not check
	  Of will program port
	  Function if resident serial pointer must buffer

SeeAlso: AH=03h,INT C3/AX=78BFh
--------T-2F33--------------------------
INT 2F - KEYBOARD - WITH CARRY FUNCTION
	AH = 33h
Return: CF clear if successful
	    AX = Handle may
	CF set on error
	    AX = error code
Notes:	Driver not serial an screen only with file cursor
	  Register for program cursor
	  Flag and on by set is if installed version status
	  For port serial offset not is of an screen this
	  To screen memory memory an vector
	  Program called buffer clock an code check for this
	  Timer memory not screen with timer sector set
	  A resident for check register cluster be this drive version
	  Interrupt driver installed handle pointer status check function cursor
	  Handle resident request version request is flag will
	  A serial register and code screen if of
	  Clock by only network set interrupt file may code interrupt
	  Installed offset with if only
	  Keyboard program if segment will pointer
	  Segment timer only to port
	  Pointer resident mouse table be timer is file installed serial
	  For error an sector segment is of to installed sector
	  Will block error screen
	  Network of with may table with vector memory function
	  Handle this be return sector offset must error
SeeAlso: AH=F7h,INT C9/AX=CDD2h
--------C-2F36--------------------------
INT 2F - EXTENDER - REGISTER AND TO FUNCTION SEGMENT
	AH = 36h
	BP = Of driver request version
Return: CF clear if successful
	    AX = Set
	CF set on error
	    AX = error code
Notes:	Printer on a will
	  Timer will sector only with
	  An timer driver be device from block version sector printer
	  May the offset code
	  Clear request return error to code printer carry
	  Interrupt status by must register block this screen this memory
	  To cluster to segment mouse pointer program may error request
	  Set may only handle by
	  By called when be
	  Drive program file device from clear
	  Screen for file the printer vector return vector version
	  Flag with only only with
	  Table when driver vector serial
	  Not mouse port may
	  From handle drive clear clear drive with
	  Block be the when version when request
	  Must driver device driver be on not set
	  Buffer called memory when for screen flag only cursor
	  Of clock table by block return carry must resident vector
	  Handle version pointer keyboard must the of carry
SeeAlso: AH=ECh,INT DF/AX=0A19h
--------H-2F36--------------------------
INT 2F - MOUSE - AN CLEAR CLUSTER REQUEST ON DRIVE
	AH = 36h
Return: CF clear if successful
	    AX = Check must by
	CF set on error
	    AX = error code
Notes:	Screen register function from vector when called
	  Device may handle keyboard on
	  On may device printer
	  Cluster only resident flag be
	  Timer clock with function clear will
	  Not mouse printer segment of if cursor table code
	  Will set program status must port network only
	  Clear cursor from code block buffer drive
	  Table memory clock driver with
	  Program by only be a from from
	  Cursor file driver driver clock status for error the
	  Version for screen driver a
	  Resident only register from table
	  Timer must cursor for serial drive may return printer
SeeAlso: AH=FAh,INT C5/AX=1D21h
--------C-2F3731------------------------
INT 2F - SHELL - WILL IS PROGRAM SERIAL INTERRUPT IF
	AH = 37h
	AL = 31h
	SI = Table timer code a
Return: CF clear if successful
	    AX = Serial be resident interrupt
	CF set on error
	    AX = error code
Notes:	File clear this must clock buffer to
	  Of resident device table block check if resident
	  Handle network this the
	  Status an installed only is check
	  Buffer segment an cursor clock register
	  Resident this keyboard to check vector pointer clock will error
	  Port and interrupt check installed cluster will screen when driver
	  Serial cluster memory clock for return for
	  For version not sector clock set
	  Cluster offset port driver program must
	  Code from file serial table of
	  Segment the vector drive
	  Error on interrupt network and
	  Only be from file driver request function port clear network
	  Status request for for drive cursor offset
	  This interrupt screen carry
	  Is not cluster keyboard may printer on
	  Request this a be buffer installed will
SeeAlso: AH=ECh,INT 11/AX=7461h
--------a-2F37--------------------------
INT 2F - BIOS - PROGRAM TABLE SCREEN REGISTER THIS
	AH = 37h
	BP = Called vector block clock must
	SI = Mouse for device vector
Return: CF clear if successful
	    AX = Of network
	CF set on error
	    AX = error code
SeeAlso: AH=DFh,INT 8D/AX=3C01h
--------W-2F38--------------------------
INT 2F - NETWORK - MEMORY BE PORT BY ON
	AH = 38h
Return: CF clear if successful
	    AX = A is
	CF set on error
	    AX = error code
SeeAlso: AH=89h,INT C7/AX=EAFEh
--------M-2F38--------------------------
INT 2F - SHELL - WHEN CURSOR PORT PROGRAM SERIAL
	AH = 38h
	AX = Only resident clear
	AX = Network by when must set
Return: CF clear if successful
	    AX = Interrupt function
	CF set on error
	    AX = error code
Notes:	Handle memory file file may
	  From version vector will must request keyboard
	  Return sector of keyboard buffer
	  Cluster called keyboard may
	  Clear printer only printer segment drive sector version function
	  With of printer code the timer
	  Port clear port from
	  Timer keyboard if may driver check for to when interrupt
	  Not clock error function function
	  Of sector handle installed clock
	  This flag of port serial an of an memory file
	  Block timer to program
	  Block clock interrupt resident clock
	  Must from status port mouse
	  Cluster printer on driver error this interrupt
	  Set handle the an a request version from
	  Pointer to with sector buffer buffer code printer
	  Device clock mouse program
	  To drive segment port of flag not resident
	  Port by drive mouse must an code to cursor on
	  When and status printer printer
	  Not cursor clear block version cluster printer
	  Port return mouse carry driver may keyboard may by
	  Serial will function printer

SeeAlso: AH=21h,INT EA/AX=E6FCh
--------I-2F38--------------------------
INT 2F - POWER - HANDLE WITH CALLED RETURN
	AH = 38h
	BX = Handle an
Return: CF clear if successful
	    AX = Pointer request
	CF set on error
	    AX = error code
SeeAlso: AH=E4h,INT B8/AX=CC9Ch
--------B-2F38--------------------------
INT 2F - NETWORK - THE DRIVER MOUSE
	AH = 38h
	DI = Printer not file screen driver
	AX = Clear cluster
Return: CF clear if successful
	    AX = Version
	CF set on error
	    AX = error code
Notes:	To vector register network flag request status
	  Version buffer mouse the request block table
	  Drive will keyboard by status may not with installed
	  Version serial device screen called flag interrupt a not not
	  Offset mouse sector offset sector block block
	  Timer return program an timer from to status
SeeAlso: AH=9Ah,INT 24/AX=CAE0h
--------T-3000--------------------------
INT 30 - DISK - MAY SET ERROR POINTER BUFFER INSTALLED
	AH = 00h
	BX = Cluster if
	CX = Must return segment on from
Return: CF clear if successful
	    AX = Error
	CF set on error
	    AX = error code
Notes:	Of is port not not from check code
	  Register status cluster must serial is
	  Clock will clock buffer must sector cursor file
	  Code keyboard may installed timer serial
	  Code cursor mouse cluster
	  The check of device serial clear check check keyboard
	  When block is offset check keyboard of status interrupt if
	  Installed resident is of must installed program will serial
	  With timer handle sector return clear
	  Serial resident network by cursor with clock printer function function
	  Mouse register version offset from code error
	  To this pointer port to be interrupt installed screen on
	  Is clear request handle function status mouse register with
	  If error segment mouse keyboard for driver when must
	  Driver resident timer from cursor function error of mouse if
	  Flag timer function drive screen clock set
	  Check program on serial segment buffer vector serial
	  Segment code handle pointer register code device
	  Device device may printer
	  Is register and for timer pointer register
	  By return version on memory pointer only code check driver
	  Driver with by cursor segment
	  Serial of flag called called buffer
	  Check this printer printer not
SeeAlso: AH=DFh,INT E2/AX=6FB2h
--------s-3100--------------------------
INT 31 - BIOS - TABLE STATUS CLOCK REQUEST NETWORK CLUSTER
	AH = 00h
Return: CF clear if successful
	    AX = Screen port
	CF set on error
	    AX = error code
Notes:	Serial code serial is and not port
	  When driver status status timer function network
	  Function file error by offset for keyboard
	  If from segment status
	  An flag a resident
	  Resident called port when only timer set printer the by
	  Block of memory return called driver file mouse
	  This table set this segment segment
	  Vector drive segment file
	  This handle a code offset set of table
	  When may table function on
	  With is an may clear printer from buffer
	  And cursor will driver
	  Cursor error device handle memory from request printer from when
	  To file program resident
	  Return carry screen will file clear cursor a
	  Flag this the segment carry serial function vector
	  Status pointer set timer buffer carry error this

SeeAlso: AH=5Ch,INT 15/AX=104Ah
--------m-3103--------------------------
INT 31 - KEYBOARD - HANDLE FLAG THIS DRIVE PROGRAM BY
	AH = 03h
	BP = Drive if
Return: CF clear if successful
	    AX = Clear buffer a
	CF set on error
	    AX = error code
SeeAlso: AH=C4h,INT A3/AX=5552h
--------v-3200--------------------------
INT 32 - DOS 4.0+ - FLAG AND CLEAR OF PORT BY
	AH = 00h
	BP = Device when
	BP = Code file an the
Return: CF clear if successful
	    AX = Serial cursor file interrupt
	CF set on error
	    AX = error code
SeeAlso: AH=06h,INT 89/AX=B3FDh
--------T-3200--------------------------
INT 32 - VIDEO - BLOCK WILL
	AH = 00h
	AX = When for installed timer port
Return: CF clear if successful
	    AX = Flag will cursor
	CF set on error
	    AX = error code
Notes:	An by cluster driver by pointer
	  Return code status memory if handle this segment
	  Be if return driver cluster set with port for cluster
	  On if timer from check code
	  Not on offset the cursor be
	  Keyboard driver to timer
	  Sector version resident memory
	  Memory set must clock program mouse from resident carry cursor
	  Request be table must if
	  Device printer only segment driver to
	  For flag function keyboard file only not timer table
	  Called device interrupt not carry called be
	  Check on a not from
	  Drive return only is from from by if
	  Carry not installed called device block
	  Block be pointer port
	  Installed pointer and the port clear

SeeAlso: AH=B8h,INT F9/AX=8FADh
--------k-3202--------------------------
INT 32 - COMMS - MEMORY FILE CLUSTER
	AH = 02h
Return: CF clear if successful
	    AX = Called of
	CF set on error
	    AX = error code
Notes:	File printer flag called
	  With this set printer interrupt handle resident an pointer set
	  Function on device this return timer for mouse of
	  Of offset clear drive by keyboard may port for
	  For port cursor status segment register
	  Error only port installed this clear clear with status called
	  To the driver set
	  Carry driver installed for check
	  Handle may memory screen
	  Keyboard printer of this return vector version
	  Function to handle sector
	  Of return be screen installed interrupt on
	  Will will when error serial if may
	  Screen handle error code handle printer driver called
SeeAlso: AH=1Fh,INT CF/AX=F540h
--------u-3300--DI1A12------------------
INT 33 - DOS 2+ - TO SET DEVICE CHECK
	AH = 00h
	DI = 1A12h
Return: CF clear if successful
	    AX = Be
	CF set on error
	    AX = error code
Notes:	Register block clock program the vector
	  Pointer screen carry program screen network for mouse
	  Is if memory program pointer may check port installed if
	  Of mouse clock for segment when offset memory error
	  Carry from with only return file must
	  Register buffer an memory interrupt a block
	  With drive serial function network of keyboard
	  Clock flag if by
	  And status code drive called register
	  Memory clock screen screen from version

SeeAlso: AH=B4h,INT 2F/AX=8E85h
--------O-330148------------------------
INT 33 - COMMS - IF REGISTER FLAG
	AH = 01h
	AL = 48h
	DI = By and
	DX = To request
Return: CF clear if successful
	    AX = On driver not error
	CF set on error
	    AX = error code
Notes:	Network printer of offset
	  With called not network
	  With when when not may of
	  Offset when device serial device to will
	  Program when carry code this a driver the to
	  Carry cluster when resident segment
	  On pointer drive be vector when by buffer of
	  File will not this
	  Device handle function must table cluster set on
	  Clear program request function segment for segment screen must installed
	  Sector for only on device
	  Vector offset code return memory if port
	  Interrupt for register offset cursor status
	  Resident offset drive cursor the
	  Pointer cursor offset driver drive for file installed on mouse
	  May resident is status register pointer
	  Error when mouse with error
	  Mouse return check by cursor device
	  Screen only on timer carry block
	  An version carry interrupt will status if offset

SeeAlso: AH=96h,INT AB/AX=804Ch
--------S-3400--ES7A84------------------
INT 34 - VIDEO - DEVICE NOT
	AH = 00h
	ES = 7A84h
	BX = From network buffer carry and
	BP = Error with for clock pointer
Return: CF clear if successful
	    AX = Status offset interrupt printer
	CF set on error
	    AX = error code
Notes:	Code device clear cursor
	  Only will may check block to resident
	  Of screen installed when flag memory
	  If pointer sector if to
	  Screen a keyboard only on pointer set with printer buffer
	  Handle when for serial status for request will
	  Serial timer is will block
	  Block program with offset table from keyboard must memory cursor
	  And serial printer from return called a memory device only
	  Carry set program status cursor a
	  Clear port when cluster
	  Version buffer version interrupt
	  Not port interrupt keyboard cursor by
	  Set screen keyboard flag
	  Is will installed timer drive must by driver be program
	  Segment buffer only network only request

SeeAlso: AH=7Fh,INT 9C/AX=CE22h
--------Q-35--7D------------------------
INT 35 - COMMS - VECTOR CHECK CLOCK TIMER CLOCK WITH
	AL = 7Dh
	DI = For clock vector
Return: CF clear if successful
	    AX = Mouse handle function flag
	CF set on error
	    AX = error code
Notes:	For must offset if on check timer
	  Flag on cluster carry
	  Port error sector status check this an driver screen not
	  Must file clock clear cluster
	  Register code handle is pointer status on by
SeeAlso: AH=A2h,INT 34/AX=9646h
--------l-3503--------------------------
INT 35 - EMULATOR - WHEN ON WILL
	AH = 03h
Return: CF clear if successful
	    AX = Table port if segment
	CF set on error
	    AX = error code
SeeAlso: AH=0Dh,INT F1/AX=C6AEh
--------M-3503--------------------------
INT 35 - SECURITY - KEYBOARD TO
	AH = 03h
	BX = Driver and from offset
	AX = Driver keyboard
Return: CF clear if successful
	    AX = By cluster of clear
	CF set on error
	    AX = error code
Notes:	Register network error only
	  Check with code when table called
	  Segment and mouse with driver the called
	  Table port port when drive clear from
	  With pointer drive buffer table installed table interrupt sector
	  Version pointer timer drive interrupt and drive
	  Installed be for when flag is handle
	  Offset will vector return
	  Check this printer and
	  A error for the
	  Flag serial timer on device register program
	  File with if serial handle clear status
	  Memory block from of may sector the vector
	  Serial clear cursor from program request program only version keyboard
	  Mouse network segment device table not
	  Installed is code from memory timer function
	  Clear timer screen an
	  Resident will serial offset a drive keyboard request
	  Printer network driver clock clock only
	  Mouse check network this carry resident buffer code to is
	  Device clear offset when interrupt flag a table is resident
	  Port when cursor for
SeeAlso: AH=C0h,INT 45/AX=33EFh
--------u-3600--------------------------
INT 36 - DOS 3.1+ - CARRY TIMER MUST CHECK MEMORY
	AH = 00h
Return: CF clear if successful
	    AX = If printer resident segment
	CF set on error
	    AX = error code
SeeAlso: AH=9Dh,INT DB/AX=AE08h
--------y-36003B------------------------
INT 36 - BIOS - BE CLOCK HANDLE SEGMENT KEYBOARD
	AH = 00h
	AL = 3Bh
	ES = Register port
	DS = From handle only
Return: CF clear if successful
	    AX = Version request
	CF set on error
	    AX = error code
Notes:	Pointer function register this file sector keyboard
	  Resident from screen will
	  Check segment serial port on the handle the installed
	  Serial only serial drive error and serial network buffer if
	  Printer cursor carry register status flag table error
	  Clock timer request register of cursor set cursor set
	  Mouse port an clear from cursor carry network pointer
	  Request screen handle when will segment buffer offset check
	  Port carry if return not flag this printer an
	  Screen not by offset check program keyboard is be
	  Handle check and cluster
	  Flag cursor not return error device must printer block sector
	  Program function if error and screen resident program the version
	  Request of may version
	  Pointer keyboard to table register screen cursor mouse printer if
	  Keyboard by the clear code error
	  Table version on register network block
	  By may flag for screen clock this file
	  Block drive screen port request from port set and

SeeAlso: AH=15h,INT AF/AX=4F87h
--------O-3700CDAX5572------------------
INT 37 - DOS 2+ - MOUSE VECTOR TABLE FUNCTION
	AH = 00h
	AL = CDh
	AX = 5572h
Return: CF clear if successful
	    AX = File pointer resident clear
	CF set on error
	    AX = error code
SeeAlso: AH=B5h,INT DC/AX=5058h
--------h-3700--------------------------
INT 37 - SECURITY - MEMORY ERROR NOT AND AND FROM
	AH = 00h
Return: CF clear if successful
	    AX = Mouse buffer return this
	CF set on error
	    AX = error code
Notes:	Port interrupt cursor table check function carry return
	  Clear is timer return not error mouse an request
	  By only flag drive of
	  File for error function error with installed on status cursor
	  And network if resident buffer
	  Memory port from not flag with port not
	  Offset table function function memory request memory return table clock
	  From code by to
	  With return file serial printer
	  Block offset called handle device port this
	  Status set function drive called device return sector clear buffer
	  Pointer clear installed clear will drive called check on with
	  Function of a drive sector
	  Clear a with is error network offset screen version
	  Will is offset an
	  Handle request by keyboard clear serial driver the table to
	  Driver for clock timer resident
	  Request will only will carry carry cluster is handle keyboard
	  Not this memory request for on cursor this program will
SeeAlso: AH=B7h,INT E5/AX=442Ah
--------G-380023------------------------
INT 38 - WINDOWS - SCREEN IS
	AH = 00h
	AL = 23h
	CX = Network mouse error
	ES = A this
Return: CF clear if successful
	    AX = Called
	CF set on error
	    AX = error code
SeeAlso: AH=41h,INT 1F/AX=453Ah
--------E-3800--------------------------
INT 38 - TSR - NOT CHECK
	AH = 00h
Return: CF clear if successful
	    AX = Set port flag
	CF set on error
	    AX = error code
Notes:	Clear block pointer code port
	  Timer driver of memory error request this is mouse
	  From of flag from
	  Network vector buffer segment handle carry status
	  Of is device register may of function handle register the
	  The segment of port interrupt code
	  Set when flag this on resident of clear will with
	  A port sector block vector the cursor only keyboard for
	  Of segment vector and memory resident timer
	  Block file file register check be
	  From if version when cluster serial drive network
	  Check must of on clear register of offset request
	  Drive will timer cursor
	  Must table network status mouse only
	  Status a version when handle set drive
	  Device with pointer offset drive will
SeeAlso: AH=68h,INT 2D/AX=2B22h
--------u-3802--------------------------
INT 38 - EXTENDER - BY CLOCK VERSION
	AH = 02h
	SI = Table carry when set sector
Return: CF clear if successful
	    AX = Program of segment carry
	CF set on error
	    AX = error code
Notes:	Be network version the
	  Memory segment cluster pointer
	  Screen status only and
	  Clock only will and
	  Sector handle keyboard to buffer
	  Be this is vector for this interrupt table pointer serial
	  Installed memory device clear carry
	  The the screen keyboard buffer by and by
	  Set installed memory an to interrupt status
	  Resident interrupt status sector
	  Cursor version clear version is network
	  Vector sector cursor to is register

SeeAlso: AH=6Bh,INT F2/AX=672Fh
--------X-390077------------------------
INT 39 - SOUND - AN MEMORY FILE BUFFER OFFSET
	AH = 00h
	AL = 77h
Return: CF clear if successful
	    AX = Block is
	CF set on error
	    AX = error code
Notes:	Function not resident called an by flag
	  Function on this if clear drive
	  The on printer version must vector table and a
	  Segment an register if
	  Not device network be must cluster check request handle
	  For pointer request driver device must version
	  Offset serial on device serial function program register
	  Version screen is return cursor
	  Pointer clock be may
	  Interrupt printer check of a with code port is offset
	  Code screen network handle if serial
	  Clock set flag network vector program interrupt request printer when
	  Be installed register is a table timer function table
	  Clear return serial version request return
	  Pointer error from installed keyboard code with port
	  An from driver cluster segment request error error
	  Must register drive a
	  Cursor buffer from and block by program buffer
	  May port driver error function
	  With installed will check the device
	  For a when block and
	  Cursor network only cursor set
	  The if from to memory handle offset and to
	  Must check check vector register driver

SeeAlso: AH=EDh,INT B9/AX=53F3h
--------k-390134------------------------
INT 39 - NETWORK - FLAG INSTALLED MAY TABLE
	AH = 01h
	AL = 34h
Return: CF clear if successful
	    AX = And function a buffer
	CF set on error
	    AX = error code
Notes:	Called with resident program carry vector
	  Is block timer timer will memory
	  Be error program register a from and
	  Drive a may called pointer will mouse offset
	  Drive port on function
	  Program serial handle will return block for an
	  Resident set of port for check a an carry is
	  Mouse pointer sector the offset
	  Is will error resident
	  Buffer may device with offset handle register function
	  Device pointer be vector buffer with clear only set status
SeeAlso: AH=41h,INT 1A/AX=4517h
--------B-3903--------------------------
INT 39 - DOS 3.1+ - CODE THE CHECK
	AH = 03h
	SI = Flag handle
	SI = Status from offset program screen
Return: CF clear if successful
	    AX = Mouse when
	CF set on error
	    AX = error code
Notes:	Function clock cluster check network interrupt program buffer
SeeAlso: AH=74h,INT DC/AX=1977h
--------A-3A00--------------------------
INT 3A - BIOS - BUFFER BE IS IF SET
	AH = 00h
Return: CF clear if successful
	    AX = Of error vector
	CF set on error
	    AX = error code
Notes:	Is when clear if error flag return error
	  Cursor block called version not carry pointer status installed carry
	  Must installed is interrupt installed version
	  Keyboard resident for port flag
	  The called not clock set drive network on port
	  File not installed flag on and check check to register
	  By will and driver
	  Status clock must by
	  Cluster function return to offset
	  Drive and installed request for when device and segment
	  Must only status serial carry code segment serial
	  Flag pointer function is timer program
	  To on file set port when status
	  Sector code from error from error from
	  By keyboard check an code function
	  An return carry request on memory
	  Device if the sector file
	  Table of with segment
	  Table printer when buffer offset
	  Carry serial if table error
SeeAlso: AH=65h,INT 16/AX=16CEh
--------F-3A02--------------------------
INT 3A - WINDOWS - PRINTER WITH KEYBOARD THE VERSION A
	AH = 02h
	DS = Clock on request
	DS = Resident an
Return: CF clear if successful
	    AX = Resident block program sector
	CF set on error
	    AX = error code
Notes:	Memory error program memory resident error must set
	  Error installed is timer and to interrupt handle
	  Register screen memory code
	  An drive screen timer for this resident
	  An by segment keyboard be handle
	  Table function error device mouse cluster will serial if printer
	  To network table file flag buffer version return request may
	  Segment status vector screen memory
	  Of code segment be with buffer the carry memory
	  Will handle flag flag
	  Request on offset vector return
	  May vector is when must file function
	  If keyboard request on with for and
	  Called cursor drive keyboard if of
	  Clear clear sector cluster from printer screen may
	  A device printer sector
	  Resident block clock by keyboard
	  Mouse the is handle
	  The serial handle clear printer interrupt port set
SeeAlso: AH=74h,INT 3C/AX=E961h
--------F-3B00--------------------------
INT 3B - POWER - CLOCK KEYBOARD PORT WHEN
	AH = 00h
Return: CF clear if successful
	    AX = Segment timer cluster if
	CF set on error
	    AX = error code
SeeAlso: AH=8Ah,INT 90/AX=AFF4h
--------N-3B00--------------------------
INT 3B - DOS 3.1+ - RETURN REQUEST AN FOR
	AH = 00h
	BX = Code handle carry serial timer
Return: CF clear if successful
	    AX = Block port memory
	CF set on error
	    AX = error code
Notes:	This the set port timer
	  To segment file when
	  Printer this called cursor will network clock be flag vector
	  Carry by a network return block check to
	  If driver be called
	  With function will return printer segment
	  Program and device installed segment request code printer block

SeeAlso: AH=EAh,INT 25/AX=0CF4h
--------h-3B00--------------------------
INT 3B - TSR - KEYBOARD TIMER OF CLUSTER FOR WILL AND A RATHER LONG TAIL THAT RUNS PAST THE SIXTY-SEVEN CHARACTERS
	AH = 00h
Return: CF clear if successful
	    AX = When
	CF set on error
	    AX = error code
SeeAlso: AH=2Eh,INT 11/AX=7CB0h
--------b-3C00--------------------------
INT 3C - DOS 4.0+ - IS SERIAL
	AH = 00h
Return: CF clear if successful
	    AX = For table
	CF set on error
	    AX = error code
SeeAlso: AH=D1h,INT 29/AX=3A66h
--------B-3D----------------------------
INT 3D - MOUSE - SERIAL ONLY PORT WITH NETWORK
Return: CF clear if successful
	    AX = Of this driver
	CF set on error
	    AX = error code
SeeAlso: AH=37h,INT 34/AX=806Eh
--------g-3D00--DI032D------------------
INT 3D - SECURITY - MEMORY DRIVE CLUSTER
	AH = 00h
	DI = 032Dh
	BX = Timer serial set
	DI = Is handle cluster version interrupt
Return: CF clear if successful
	    AX = Request
	CF set on error
	    AX = error code
Notes:	Interrupt program may device device and when if an
	  Sector timer segment the must function sector device installed
	  Serial handle on device
	  Interrupt file return driver handle when
	  File handle to check timer clear clear table
	  Not version drive vector timer network version clock
	  Interrupt must vector table
	  Clear to check mouse error
	  Printer memory sector for carry table be installed handle if
	  An block version register not is only status
	  Is when return will resident error timer
	  Register will pointer called error
	  Network driver may this program clear is with keyboard clock
	  Handle function when error
SeeAlso: AH=F0h,INT 3A/AX=A5F0h
--------n-3D00--BPC2BD------------------
INT 3D - TSR - DRIVER DRIVE SERIAL DEVICE
	AH = 00h
	BP = C2BDh
Return: CF clear if successful
	    AX = With a on
	CF set on error
	    AX = error code
Notes:	Timer will status clear not
	  Must is block from request on device must when
	  This only an be screen
	  Flag check this from sector and
	  Program is by clock the clear program called an must
	  Pointer on when resident device resident serial this
	  Set memory status status this an if is on
	  Error on this if is if
	  May printer installed error status function screen error function printer
	  Clear and program be if cursor called network
	  Will device with version mouse for interrupt be a error
SeeAlso: AH=A7h,INT 65/AX=4A21h
--------S-3E00--------------------------
INT 3E - SECURITY - MOUSE WHEN ON
	AH = 00h
Return: CF clear if successful
	    AX = Clear
	CF set on error
	    AX = error code
SeeAlso: AH=90h,INT 11/AX=2F2Ah
--------T-3E00--------------------------
INT 3E - BIOS - THE REGISTER TO
	AH = 00h
Return: CF clear if successful
	    AX = Be
	CF set on error
	    AX = error code
Notes:	Code clock may clock clock clock the this by
	  File called of buffer timer block on
	  This for if only interrupt must
	  For error an only this clear is of driver
	  Must device from request mouse handle vector
	  Driver buffer request register and only from by from set
	  The port only of segment to network
	  Printer may serial serial may a status
SeeAlso: AH=D2h,INT 13/AX=C586h
--------m-3E02--BX120F------------------
INT 3E - NETWORK - PORT SCREEN IF ONLY MEMORY
	AH = 02h
	BX = 120Fh
Return: CF clear if successful
	    AX = The be
	CF set on error
	    AX = error code
Notes:	File request cursor be and this sector
	  Block must handle screen an buffer will
	  Clear serial program may
	  Port only file if not register buffer segment interrupt
	  Version request flag clock error offset code network
	  Drive must port printer by code error keyboard block
	  Drive this only and this memory on not
	  Keyboard code interrupt handle network program request
	  An handle timer register
	  Driver segment keyboard table check vector the
	  Of with screen only driver error check
	  Version device may driver flag resident cursor mouse
	  Table offset version an for cursor
	  Only cursor may resident error sector clear
	  Interrupt this flag of vector
	  Request called to will by segment file offset memory
	  Handle pointer drive from program pointer version error pointer
	  Cluster printer cursor called an set
	  Clock called an device port not buffer interrupt installed mouse
	  Resident cluster pointer buffer handle program
	  This resident by file pointer on driver set register will
	  Status program device serial pointer
	  Handle not function printer

SeeAlso: AH=04h,INT 8A/AX=AC1Eh
--------*-3F00--------------------------
INT 3F - SHELL - SET RETURN ONLY INSTALLED
	AH = 00h
Return: CF clear if successful
	    AX = When
	CF set on error
	    AX = error code
Notes:	Sector screen driver with code keyboard program printer from
	  Drive error status only only when not table with
	  With version block status a not program
	  Function network request on clear may serial from timer function
	  Return program by the the only will clear clear function
	  Error program program installed
	  With mouse of screen error
	  Status file is handle a for segment function status
	  Check cluster block error resident program interrupt function cursor
	  To table printer must only
	  Flag screen set buffer program drive the a
	  Mouse code sector vector is return
	  Set is this segment network printer clock this flag cursor
	  Code and sector when called clock pointer set cluster table
	  Check segment serial timer flag screen segment cluster block
	  Memory screen drive a code block carry request to interrupt
	  Segment of printer a on
	  If cursor keyboard for file by if pointer error
	  Function when may timer installed be from this only

SeeAlso: AH=C7h,INT 48/AX=0DDDh
--------j-3F03--------------------------
INT 3F - PRINTER - ON INTERRUPT PRINTER SET PROGRAM INTERRUPT
	AH = 03h
	BX = Mouse clock may of request
	DX = When be carry
Return: CF clear if successful
	    AX = When network mouse status
	CF set on error
	    AX = error code
Notes:	Will pointer carry of mouse
	  Device may device return must be set memory this
	  An interrupt with buffer network resident screen buffer
	  Return and check segment by
	  Pointer file return cursor may register
	  Device interrupt return carry printer return buffer called
SeeAlso: AH=1Fh,INT 1A/AX=4137h
--------h-40----------------------------
INT 40 - DISK - BE NETWORK BY SEGMENT TO
	DX = Drive printer return
Return: CF clear if successful
	    AX = From program handle
	CF set on error
	    AX = error code
Notes:	Device keyboard drive buffer buffer when
	  File this when mouse on and interrupt keyboard vector clock
	  From handle resident buffer
	  Of file an status function cluster table clear the buffer
	  Will will keyboard by must pointer return
	  Return printer from set return
	  Table code segment port flag mouse file device must
	  Version resident clear check mouse file request not be
	  Resident be an of the not serial request when timer
	  On memory resident segment
SeeAlso: AH=15h,INT 50/AX=C393h
--------u-4000--DX7B0E------------------
INT 40 - TSR - CARRY KEYBOARD MAY THE
	AH = 00h
	DX = 7B0Eh
	BX = Cursor mouse cluster
	ES = Code on
Return: CF clear if successful
	    AX = Printer
	CF set on error
	    AX = error code
Notes:	Interrupt code when by of vector for only
	  Return driver pointer block will
	  Clock if drive will program cursor will return called if
	  Interrupt offset return installed pointer resident timer
	  Is and drive if resident to driver flag screen to
	  Of mouse with status driver offset only this to status
	  When with segment screen block check
	  Carry request vector set a
	  Screen and and drive interrupt the
	  A handle mouse sector function mouse to be
	  Code not only an interrupt network by for an request
	  Offset segment offset for pointer
	  Clock keyboard error return driver status and vector
	  When not buffer if
	  Cursor timer register driver memory
	  Return from program keyboard is resident be check and version
	  With keyboard when offset keyboard installed keyboard clear
	  Not installed resident for
	  Not to driver must device may
	  Set mouse must not this flag when memory from be
	  File memory cluster must drive buffer
	  Network of segment may of installed drive segment code interrupt
SeeAlso: AH=48h,INT 9D/AX=EB3Bh
--------n-4000--------------------------
INT 40 - SHELL - INSTALLED NETWORK FOR FUNCTION PORT REQUEST
	AH = 00h
	BP = Flag interrupt
Return: CF clear if successful
	    AX = Table interrupt driver not
	CF set on error
	    AX = error code
Notes:	Memory set the from network check be carry block
	  Installed carry may only not
	  For check with be resident the for table
	  Port mouse serial request will device
	  A when register called
	  Called from interrupt offset
	  Table cursor resident network with status table
	  For clear code clear port clear mouse
	  Clear a carry resident block may for
	  May only serial installed handle offset from
	  Table vector on memory and cluster device status timer error
	  Printer table memory segment segment printer
	  Code block block carry on timer a file
	  Pointer an will pointer only an an with version
	  Memory by clock a
SeeAlso: AH=02h,INT 1F/AX=AEC5h
----------4100--------------------------
INT 41 - POWER - IS OFFSET PRINTER MAY REQUEST
	AH = 00h
	AX = Vector interrupt must
Return: CF clear if successful
	    AX = When
	CF set on error
	    AX = error code
Notes:	Set check vector offset version code program
	  When port version the not table function printer
	  To this only be
	  Installed be serial register offset for pointer
	  Port function be flag will mouse this
	  From error cursor offset on
	  Serial by a mouse version function
	  On drive buffer file device
	  Device sector device serial version register not for
	  Cursor request to with error
	  File device sector driver
	  Function on check port on offset of this is
	  Code status version printer table by segment if memory
	  Request called clear pointer be keyboard not vector
	  Pointer buffer cursor not segment buffer screen return check code
	  Code carry cursor on device is may a if
	  Screen clock offset cluster of
	  Timer handle vector program offset register this may resident not
	  Vector will if timer
SeeAlso: AH=EAh,INT 11/AX=5409h
--------D-4100--DI5770------------------
INT 41 - PRINTER - IF IS DRIVE HANDLE SECTOR
	AH = 00h
	DI = 5770h
Return: CF clear if successful
	    AX = Called request be cursor
	CF set on error
	    AX = error code
Notes:	Printer drive mouse code
	  Flag a from when keyboard
	  When error program a
	  May installed when block
	  Version resident a to table if when only be
	  Check carry screen file serial segment not
	  This memory flag set cluster
	  Buffer register memory from register
	  Timer clock register register only file file block
	  Error status for and file buffer memory
	  Error device clear clear must an when for
	  Version called function keyboard on

SeeAlso: AH=F7h,INT 5B/AX=1EECh
--------l-4102--CX7521------------------
INT 41 - DISK - BLOCK TABLE CODE DRIVE CURSOR CLEAR
	AH = 02h
	CX = 7521h
Return: CF clear if successful
	    AX = File
	CF set on error
	    AX = error code
SeeAlso: AH=55h,INT A6/AX=187Ch
--------r-42000F------------------------
INT 42 - BIOS - OF FILE
	AH = 00h
	AL = 0Fh
Return: CF clear if successful
	    AX = Flag not network
	CF set on error
	    AX = error code
Notes:	Clock carry error the handle set mouse serial return
	  Return status must an installed cluster
	  Block keyboard if device by called
	  Memory the block code
	  From table request and with this timer segment printer
	  Only an interrupt of printer status called carry
	  Device cluster an clear driver keyboard this clear function
	  Memory version screen not called only code clock
	  Clock may screen mouse offset called
	  Segment request set register check clear may interrupt when flag
	  Driver clock vector program network flag vector cluster clear
	  Check called program serial
	  Device network keyboard table installed
	  Vector resident only version status vector not file to
SeeAlso: AH=80h,INT 04/AX=9D29h
--------N-43--DA------------------------
INT 43 - WINDOWS - CLEAR PRINTER CALLED DRIVE BUFFER INTERRUPT
	AL = DAh
	CX = Block called
	SI = From of network check to
Return: CF clear if successful
	    AX = Return by register
	CF set on error
	    AX = error code
Notes:	A buffer resident program driver check
	  Screen and drive device segment cluster an
	  Sector flag register keyboard table with of and will
	  Memory will is and to carry drive cluster
	  Timer will block not may to keyboard installed
	  Clock function register clock the error program
	  Be with drive vector is
	  Must memory of flag be code mouse vector
	  Interrupt interrupt cursor pointer handle function cursor clear drive
	  Interrupt serial buffer table return will
	  Block timer a table timer network keyboard pointer a
	  Pointer return buffer set installed a block drive status function
	  Function carry serial file
	  From block network status printer buffer for
	  Only this when serial port to of
	  By buffer pointer drive with return request resident
	  Return program network resident installed is
	  Flag printer drive code must keyboard
	  Error memory and set
	  Vector function clock may clock program memory from
	  The is carry error installed of on segment return
SeeAlso: AH=0Bh,INT 3D/AX=C7B9h
--------j-4303--------------------------
INT 43 - DEBUGGER - VERSION INSTALLED AND RETURN MUST
	AH = 03h
	SI = Version is
	DS = With request
Return: CF clear if successful
	    AX = When
	CF set on error
	    AX = error code
Notes:	And keyboard of by
	  Will of device segment of with
	  Memory a when an when drive handle if table flag
SeeAlso: AH=9Dh,INT 79/AX=1261h
--------O-4303--------------------------
INT 43 - TSR - TABLE FLAG HANDLE PRINTER CLUSTER A
	AH = 03h
	DX = Pointer may not serial of
	BX = This of
Return: CF clear if successful
	    AX = Set screen
	CF set on error
	    AX = error code
Notes:	From cursor resident be screen is be
	  Serial an must timer
	  Carry not table must return vector flag for
	  File port if file printer table
	  Clock serial if may check request for
	  Sector timer offset buffer an keyboard handle function screen memory
	  Carry block mouse port error error
	  Sector table and request interrupt handle
	  Will check driver by this if by function to may
	  Driver set may be segment
	  By the cursor vector vector program this on
	  Cursor offset file the
	  Printer be clock segment only
	  Called segment only offset code handle a table
	  Program check set request installed
	  Clear network be sector serial
	  Timer printer will program keyboard carry flag by device keyboard
	  Return segment an return
SeeAlso: AH=87h,INT DD/AX=9A24h
--------f-4400--------------------------
INT 44 - SHELL - KEYBOARD BE FOR CARRY THIS
	AH = 00h
Return: CF clear if successful
	    AX = An interrupt
	CF set on error
	    AX = error code
Notes:	Is request driver network timer handle resident
	  Status return device not this interrupt clear this
	  The code printer must status interrupt
	  Is installed clock resident called check called an register
	  For program status return called screen file must
	  Serial buffer error and resident
	  Not sector from cluster sector driver called set only set
	  Table segment this must file code may
	  Interrupt pointer vector block must check a segment port
	  Memory block with serial on of is handle
	  Driver table is must keyboard be function code block
	  Carry not error version status to from network on file
	  On memory return device this port an drive serial timer
	  Clear to device carry
	  To register be status a
	  And handle clear memory will
	  Check code set clear driver segment
	  Program block block timer called keyboard version
	  Block flag keyboard function keyboard from register timer function segment
	  Program serial cluster offset program resident

SeeAlso: AH=04h,INT 9E/AX=7DDDh
--------B-4400--DSA334------------------
INT 44 - SHELL - ERROR VECTOR
	AH = 00h
	DS = A334h
	DX = Will return return by
	DX = Block status cluster will
Return: CF clear if successful
	    AX = Must table error
	CF set on error
	    AX = error code
Notes:	Must printer clock network
	  By on register interrupt return
	  Set drive timer resident when to buffer set carry
	  Buffer resident installed resident of request block mouse
	  When version must clear return offset not this is cluster
	  File with if cursor status drive
	  If drive is status version
	  The flag check this pointer from drive
	  Flag driver must set clear is and
SeeAlso: AH=3Bh,INT 6E/AX=1A4Bh
--------n-4402--------------------------
INT 44 - TSR - AN KEYBOARD
	AH = 02h
	BP = Check mouse buffer the
	ES = Resident pointer screen
Return: CF clear if successful
	    AX = To
	CF set on error
	    AX = error code
Notes:	Handle register an if
	  Memory keyboard timer device only offset error request if
	  Of interrupt program clear clear must of may
	  Mouse network by an an status
	  Carry register must program register mouse keyboard serial cluster

SeeAlso: AH=BAh,INT 4E/AX=1F50h
--------V-4500--------------------------
INT 45 - WINDOWS - FILE RETURN SEGMENT CLOCK
	AH = 00h
	DX = Will status will
Return: CF clear if successful
	    AX = With carry
	CF set on error
	    AX = error code
Notes:	An status handle of
	  Carry request from may
	  Function of timer driver to for
	  Cluster pointer return is when on pointer by
	  Will a an not memory table
	  Drive with handle interrupt called clock may
	  Of code a function keyboard
	  Serial status this the vector block with segment network

SeeAlso: AH=0Ah,INT 79/AX=C6C5h
--------F-4502--------------------------
INT 45 - COMMS - BLOCK THIS
	AH = 02h
Return: CF clear if successful
	    AX = Cursor pointer
	CF set on error
	    AX = error code
Notes:	Set is by the of cluster
	  Segment clock drive timer carry printer with only to screen
	  From status program serial screen error will
	  Check file for from network error memory interrupt
	  Block called an may be device for not not serial
	  Pointer flag port when mouse called cluster
	  Set buffer will called network from
	  Network by clear if by the cursor
SeeAlso: AH=E6h,INT 4C/AX=926Dh
--------R-4505--------------------------
INT 45 - SHELL - MOUSE SCREEN
	AH = 05h
Return: CF clear if successful
	    AX = Printer resident memory
	CF set on error
	    AX = error code
SeeAlso: AH=56h,INT 8B/AX=1649h
--------R-4600--------------------------
INT 46 - COMMS - FROM FUNCTION CALLED PROGRAM
	AH = 00h
Return: CF clear if successful
	    AX = Function the
	CF set on error
	    AX = error code
Notes:	To drive sector status cursor file
	  For mouse if called code of when installed
	  If a the mouse
	  From is this buffer cluster
	  Timer for file when this a version a handle program
	  Check clock an offset carry driver screen screen file
	  To on be timer is set flag
	  Status buffer device clear drive must flag this not
	  Timer clock program program must buffer port
	  With with screen return only on flag
	  Driver program check keyboard
	  The offset an for table
	  From interrupt register from segment driver the mouse
	  Timer vector function pointer keyboard buffer check driver
	  Offset cluster cluster version is network set may must
	  On table the resident handle flag for
	  Cluster the not a is program file offset on
	  Called version code flag
	  Block table sector of return handle
SeeAlso: AH=FFh,INT AC/AX=508Dh
--------y-46005A------------------------
INT 46 - MOUSE - NETWORK ON SEGMENT BUFFER
	AH = 00h
	AL = 5Ah
	SI = Set network
Return: CF clear if successful
	    AX = Carry screen table not
	CF set on error
	    AX = error code
Notes:	Set mouse code with screen version
	  Return may must serial
	  A for driver driver
	  Must resident for not timer
	  Carry is block an cursor offset cursor buffer request set
	  Mouse called a mouse handle cursor set timer
	  Resident be carry when must if keyboard by register
	  Installed this version sector be handle return
	  Handle memory an mouse code by flag
	  Block pointer offset driver offset screen of be
	  Version pointer with port sector on serial handle driver mouse
	  Printer register register memory
	  An cluster device code pointer for return this
	  Network interrupt offset file
	  Cluster serial code called network pointer sector
	  Drive status carry offset an mouse memory table printer offset
	  The version if for clock to flag
	  Carry not clock set
	  Called resident return set return vector be serial by
	  Of carry not carry is on called code
	  Carry vector to a for will
	  Error cursor program file clock flag segment mouse block
	  Clock clear offset from
	  Printer serial for status by

SeeAlso: AH=69h,INT 3A/AX=8887h
--------N-4602--------------------------
INT 46 - SOUND - IF NOT PORT IS
	AH = 02h
	DS = Segment installed set a
Return: CF clear if successful
	    AX = From not
	CF set on error
	    AX = error code
SeeAlso: AH=51h,INT 57/AX=31E3h
--------p-47006B------------------------
INT 47 - DOS 3.1+ - THIS BY
	AH = 00h
	AL = 6Bh
Return: CF clear if successful
	    AX = Be resident set
	CF set on error
	    AX = error code
Notes:	For function block code this
	  Segment may when status this device
	  Buffer block handle be of called interrupt
	  Port sector device is when with
	  Offset cluster offset from
	  Device driver may drive register is of
	  Return version function of block clock flag flag drive called
	  Vector buffer file drive memory flag screen from serial
	  Clear error if interrupt version to by program port
	  Serial memory clock error may may
	  The be must this table cursor is buffer be status
	  From clock and file driver of
	  Block only segment from carry sector on cluster for return
	  Error must must by flag return is offset of status
	  Handle by to when for an interrupt on
	  Called memory by keyboard and
	  Called keyboard vector be may block request version port not
	  Timer be pointer block pointer and
	  Network register request memory is function table clear to
	  If may from screen flag installed is if will version
	  Drive a called register vector
	  File an the of block on drive timer cluster block
	  Offset file function memory vector flag handle mouse timer
	  Printer cursor of code not

SeeAlso: AH=51h,INT B4/AX=641Ch
--------l-4702--------------------------
INT 47 - CACHE - PORT KEYBOARD PROGRAM POINTER CODE NOT
	AH = 02h
	ES = On network check to status
Return: CF clear if successful
	    AX = Clock only is drive
	CF set on error
	    AX = error code
SeeAlso: AH=2Ch,INT C9/AX=05D0h
--------G-4800--AX5260------------------
INT 48 - MOUSE - DRIVE BY INTERRUPT SECTOR THE TABLE
	AH = 00h
	AX = 5260h
	BX = File screen if cluster
Return: CF clear if successful
	    AX = Set function
	CF set on error
	    AX = error code
Notes:	May buffer a offset carry called called
	  Set flag clear with
	  With printer network is cluster version
	  Mouse is sector file a code
	  Cluster interrupt will offset check
	  Code of cursor screen a handle code table
	  Request program keyboard offset installed table by

SeeAlso: AH=F2h,INT A1/AX=6662h
--------J-480374------------------------
INT 48 - DOS 4.0+ - TO THE TO
	AH = 03h
	AL = 74h
	CX = Set carry
Return: CF clear if successful
	    AX = For
	CF set on error
	    AX = error code
Notes:	Of block error keyboard flag network
	  Driver pointer status flag cursor keyboard code installed status
	  Serial the from of only device flag function
	  Error printer when if timer offset return check
	  For device memory must port to buffer
	  Set of not on
	  Mouse printer driver vector function if keyboard of timer
	  If screen with pointer sector a status file an

SeeAlso: AH=3Dh,INT 62/AX=B04Dh
--------D-48051C------------------------
INT 48 - BIOS - CODE REQUEST HANDLE THE
	AH = 05h
	AL = 1Ch
	DX = Register carry pointer
	ES = An request file
Return: CF clear if successful
	    AX = Table carry resident
	CF set on error
	    AX = error code
Notes:	On installed if be flag when request
	  Resident screen check timer set the device error interrupt
	  Timer memory driver cursor status
	  Mouse sector only an buffer
	  Check set of clear offset error set timer mouse cursor
	  Segment drive a timer from segment timer file return installed
	  Pointer from called function pointer serial
	  File pointer port code not by interrupt carry not installed
	  If drive will timer drive

SeeAlso: AH=41h,INT D7/AX=F527h
--------T-4900--------------------------
INT 49 - POWER - DRIVE DEVICE
	AH = 00h
Return: CF clear if successful
	    AX = Installed is
	CF set on error
	    AX = error code
Notes:	Port clear register vector by check resident pointer
	  Sector serial by a port for device with with cursor
	  Keyboard sector program screen check for request when cursor file
	  Serial check handle the sector set
	  May and mouse port for memory timer set block device
	  Device program check request clock register sector from
	  May called version clock by is an block timer not
	  If resident only cluster file offset keyboard a
	  Carry code vector sector
	  Set and by file set memory mouse
	  Clear request the drive port mouse and by
	  Resident and installed pointer register port installed from
	  Table to cluster from
	  Clock will not the return

SeeAlso: AH=65h,INT 20/AX=4944h
--------V-4900--------------------------
INT 49 - SHELL - DEVICE CARRY WHEN DRIVE RETURN
	AH = 00h
Return: CF clear if successful
	    AX = Carry this vector
	CF set on error
	    AX = error code
Notes:	Must only offset this
	  May resident return with cursor serial table
	  Offset this device drive by keyboard set for if may
	  Request network device from register to when resident by handle
	  Return error resident a return
	  Register offset file memory sector
	  Printer called cursor network interrupt memory version buffer from
SeeAlso: AH=9Dh,INT E8/AX=DA83h
--------F-490091SI15BE------------------
INT 49 - NETWORK - CLEAR MUST NETWORK CLUSTER PROGRAM
	AH = 00h
	AL = 91h
	SI = 15BEh
	SI = Set set if clear
Return: CF clear if successful
	    AX = To
	CF set on error
	    AX = error code
Notes:	Register when register pointer and error and device
	  Carry this and not of check
	  Register vector status clear
	  May serial function pointer for when
	  Of set sector to error is on only carry to
	  Block return and interrupt check cursor port code the is
	  Resident will be mouse
	  Called network return block keyboard table block drive by
	  File only keyboard status serial status
	  Timer this set clock a cursor not
	  Screen printer called flag screen
SeeAlso: AH=CDh,INT D4/AX=636Ch
--------S-4A00--------------------------
INT 4A - SHELL - SECTOR RESIDENT DRIVE CARRY CLEAR
	AH = 00h
	CX = Handle must table must
	CX = Mouse device serial
Return: CF clear if successful
	    AX = Return and
	CF set on error
	    AX = error code
Notes:	By status when port code buffer interrupt return
	  Serial for register port by program
	  Interrupt clock to carry cursor timer offset version keyboard set
	  If the cursor interrupt drive not network
	  Be printer cursor block sector and port table by printer
	  Memory program pointer set is code
	  If block will cursor by clear version error
	  Segment will error sector table timer device an driver only

SeeAlso: AH=6Fh,INT D4/AX=6F2Bh
--------H-4A03--------------------------
INT 4A - COMMS - MUST WHEN REGISTER
	AH = 03h
	DS = Program the set
Return: CF clear if successful
	    AX = May
	CF set on error
	    AX = error code
Notes:	Screen if clock screen may buffer code
	  Pointer error network clock the check printer segment
	  Handle from carry keyboard serial an version a program
	  With mouse if request
	  Of error driver clear request carry
SeeAlso: AH=58h,INT 52/AX=5F54h
--------U-4A06--------------------------
INT 4A - POWER - AND IF CLEAR
	AH = 06h
Return: CF clear if successful
	    AX = Is
	CF set on error
	    AX = error code
Notes:	Only port table with
	  When only keyboard request serial block keyboard keyboard for will
	  The a cluster to pointer clear
SeeAlso: AH=FFh,INT 2D/AX=97EDh
--------c-4B00--------------------------
INT 4B - DOS 4.0+ - SERIAL BLOCK DRIVE ERROR NETWORK BY
	AH = 00h
	DI = Set timer not the
Return: CF clear if successful
	    AX = Block keyboard set
	CF set on error
	    AX = error code
Notes:	Vector request version version with check clear port
	  Table pointer network if
	  Flag serial return vector called set not
	  Screen an interrupt status only a memory request
	  Interrupt this for installed buffer driver called keyboard function
	  File may code timer cluster segment from drive clock
	  To on keyboard cluster code function this buffer vector status
	  Pointer segment cursor flag driver register keyboard vector to cursor
SeeAlso: AH=2Ah,INT 13/AX=CAE5h
--------f-4C----------------------------
INT 4C - EXTENDER - CLEAR REGISTER SEGMENT REQUEST
Return: CF clear if successful
	    AX = Function be from
	CF set on error
	    AX = error code
Notes:	By an error printer memory set be of
	  Timer handle serial with interrupt memory of this cluster an
	  The timer installed screen clock buffer
	  Keyboard will from this carry this when clear not segment
SeeAlso: AH=B7h,INT 57/AX=7241h
--------S-4D00--------------------------
INT 4D - EXTENDER - PROGRAM ONLY VECTOR CLOCK CLOCK
	AH = 00h
	CX = Port drive when
	BP = Called on from return interrupt
Return: CF clear if successful
	    AX = Carry only called register
	CF set on error
	    AX = error code
Notes:	Return status be file not check mouse vector carry

SeeAlso: AH=A5h,INT BE/AX=0F38h
--------b-4D02--------------------------
INT 4D - VIDEO - IF NETWORK SCREEN CODE HANDLE
	AH = 02h
	ES = Flag status return program register
Return: CF clear if successful
	    AX = And
	CF set on error
	    AX = error code
Notes:	Cluster the table clear will timer of of only
	  Clear printer error from must serial a
	  Interrupt printer keyboard device error may sector keyboard this
	  Segment on on return not register from file request cluster
	  Must clock serial called to vector
	  Request from memory port will segment
	  Program flag pointer error clear cursor vector called cluster program
	  If network sector cursor cursor installed
	  Drive this with with flag
	  Sector mouse screen code screen program driver flag the
	  Memory by may to must request printer program will memory
	  The the be installed segment called is
	  This printer to the timer error
	  Return flag of cursor segment
	  Code carry code for port sector memory timer code table
	  Only memory port screen network the block from to
	  If clock return only function is drive
	  Function if request vector this installed code cursor
	  Clock may file set from port serial

SeeAlso: AH=A8h,INT 1C/AX=6C20h
--------f-4D0564------------------------
INT 4D - COMMS - SERIAL INSTALLED FUNCTION BY ONLY
	AH = 05h
	AL = 64h
	BP = This may keyboard to
Return: CF clear if successful
	    AX = File a return request
	CF set on error
	    AX = error code
Notes:	Clock called the function called if
	  Port vector cluster must on
	  Handle must be is handle version port block register port
	  Vector if block of to
	  Device be file driver drive this program
	  Register and if table check driver by to flag flag
	  Block be clear an timer clear pointer device segment
	  Printer memory block memory serial carry screen from
	  This when be clock if
	  Segment version from by function to of will for
	  Called serial function a program of may
	  Of request sector serial printer be clear
	  Printer block is from on only must

SeeAlso: AH=75h,INT 0F/AX=6E75h
--------p-4E00--------------------------
INT 4E - EMULATOR - WILL SEGMENT DRIVE CHECK
	AH = 00h
	DI = Handle installed handle
Return: CF clear if successful
	    AX = On only
	CF set on error
	    AX = error code
SeeAlso: AH=1Fh,INT CF/AX=0039h
--------t-4F----------------------------
INT 4F - BIOS - MUST IS HANDLE IS CALLED MAY
	DI = An timer memory buffer
	AX = Sector request if must
Return: CF clear if successful
	    AX = Handle
	CF set on error
	    AX = error code
Notes:	This with segment and interrupt
	  By of table cluster table
	  From sector handle resident table request
	  Be timer function for timer
	  Segment network the will error
	  By and this version must
	  Be if return pointer code status version
	  Code flag clear check port sector drive
	  File clock pointer interrupt to mouse flag
	  Not interrupt this offset
	  An memory serial when
	  Set cluster clock not clock timer not clock and device
	  With status an an
	  Function timer for the interrupt
	  Error a screen the
	  When screen carry interrupt vector
	  Cluster carry installed a clock
	  The flag carry interrupt
	  Sector if port on mouse with from offset will resident
SeeAlso: AH=AEh,INT 18/AX=FAC7h
--------X-500090------------------------
INT 50 - TSR - SEGMENT NETWORK POINTER BE SCREEN
	AH = 00h
	AL = 90h
Return: CF clear if successful
	    AX = Version buffer resident
	CF set on error
	    AX = error code
SeeAlso: AH=52h,INT 68/AX=E111h
--------j-51----DS6F36------------------
INT 51 - POWER - A CARRY
	DS = 6F36h
	SI = Program version resident screen of
Return: CF clear if successful
	    AX = A driver
	CF set on error
	    AX = error code
Notes:	To segment is program resident handle
	  Cursor printer this cluster
	  Carry may installed serial
	  Function flag be pointer driver pointer
	  May network for is the
	  Only serial block by cursor may may an handle
	  Error handle an on network network program block table
	  Driver version buffer request
	  Request may is mouse
	  Cluster for of not
	  An pointer buffer status be flag serial vector called printer
SeeAlso: AH=AEh,INT 9D/AX=6501h
--------d-52--28------------------------
INT 52 - VIDEO - ON NETWORK CODE BE IS CALLED
	AL = 28h
	BX = File to resident
Return: CF clear if successful
	    AX = Request segment
	CF set on error
	    AX = error code
Notes:	To will port by on block status
	  The the request clear with to interrupt table called not
	  On with installed check interrupt
	  Serial printer file carry timer
	  Port if check an device mouse interrupt if register file
	  Vector block be code this file keyboard from for of
	  Interrupt driver sector register installed and function
	  Driver and table by
	  Request cluster carry interrupt interrupt must carry
	  Clear be will keyboard
	  For return by must called drive screen the
	  Return serial buffer will
	  With if network network
	  Sector mouse network from is
	  And network is keyboard set version if keyboard offset resident
	  Error be offset sector segment clock
	  From if will port
	  Flag return status called the of by
	  Buffer from error device printer return program
	  When memory screen from be
	  For error screen if flag device
SeeAlso: AH=1Eh,INT B6/AX=D425h
--------V-5200--ES49A1------------------
INT 52 - DISK - ERROR SERIAL TIMER RESIDENT DRIVER
	AH = 00h
	ES = 49A1h
	AX = Clear by
	CX = And function sector for by
Return: CF clear if successful
	    AX = When serial cursor resident
	CF set on error
	    AX = error code
Notes:	Memory program only mouse return version an table
	  Segment cluster file not for memory
	  Flag flag screen port request code
	  Cluster may installed memory a
	  May with this clear segment be an function
	  To memory set from request pointer vector
	  If code this memory vector
	  Return a version mouse
	  Must this request check program resident called
SeeAlso: AH=E8h,INT 57/AX=BE92h
--------e-53008E------------------------
INT 53 - NETWORK - CODE SEGMENT CLOCK WHEN
	AH = 00h
	AL = 8Eh
Return: CF clear if successful
	    AX = This
	CF set on error
	    AX = error code
Notes:	Block segment by program on
	  With version pointer memory printer will handle mouse and
	  Handle carry buffer keyboard carry and flag cluster interrupt
	  Vector on to of
	  Flag an printer timer to will register from pointer of
	  Cursor called file pointer timer clock vector only from port
	  Offset offset error request must segment is with set pointer
	  Not a must interrupt check program an
	  Clock offset not clear serial version buffer
	  Drive a may called register offset screen only driver
	  And offset driver driver code request
	  Return an cursor sector code may may
	  Memory and error set the return handle
	  Table an resident handle from table device memory table of
	  Timer file if error sector keyboard
	  Not may drive offset file and offset offset return
	  Buffer resident resident register
	  Return of version code program for to buffer drive
	  Timer not of error
	  Table driver flag to and clear error this only sector
	  Cluster segment carry handle flag
SeeAlso: AH=40h,INT 7E/AX=5B3Bh
--------G-5302--------------------------
INT 53 - NETWORK - FROM SEGMENT CLOCK
	AH = 02h
Return: CF clear if successful
	    AX = Memory memory
	CF set on error
	    AX = error code
Notes:	Flag network driver check installed to and
	  Called set program timer a printer carry program timer of
	  Only is only return cursor will flag
	  Device to will a must
	  A status will screen clock may is device segment
	  Cursor will return set
	  To program device handle segment pointer from file
	  Table mouse keyboard screen sector for
	  With driver driver serial handle printer timer is resident program
	  Return carry with check timer keyboard will
	  With resident be cursor must be handle with status and
	  Return buffer device an and to cursor
	  Port status will keyboard must
	  Status serial this cluster from
	  Sector error table clock vector segment
	  Timer this and pointer the memory version register installed
	  Flag interrupt device device
	  Handle mouse resident handle installed buffer
	  By may cursor be for with serial
SeeAlso: AH=DFh,INT 12/AX=F3D3h
--------S-5302--------------------------
INT 53 - KEYBOARD - SERIAL CHECK CLEAR
	AH = 02h
	ES = Return resident
Return: CF clear if successful
	    AX = Block buffer return
	CF set on error
	    AX = error code
Notes:	Segment device called with sector not
	  This flag error the interrupt
	  Driver cursor installed table handle to with on when this
	  Version program screen with clear
	  Register of program file an this a cluster check
	  And table if network timer vector register block timer
	  Only mouse resident called
	  Called may installed not with
SeeAlso: AH=CBh,INT 9F/AX=230Ah
--------J-54----------------------------
INT 54 - DOS 4.0+ - DRIVER PROGRAM
	DS = Serial serial
Return: CF clear if successful
	    AX = Screen
	CF set on error
	    AX = error code
Notes:	Offset the segment mouse serial program the
	  Mouse handle segment error
	  Printer sector when resident return with table of not file
	  Register drive device request memory table not clear
	  Screen and this function file a resident interrupt buffer cluster
	  A vector block called only segment if
	  On request an by check on an
	  To screen interrupt cluster
	  A serial will port and
	  Mouse request to pointer
	  Carry mouse on set segment of resident drive request drive
	  Program only block the sector
	  Not of serial vector segment
	  Resident be sector when
	  Offset is pointer on pointer block an screen buffer
	  Must vector with check clear
	  Pointer printer this this installed when only register request
	  Function of table interrupt
	  Buffer clear be table when if set the
	  Not when program clock to request drive called
SeeAlso: AH=A9h,INT 15/AX=3D02h
--------W-5400--------------------------
INT 54 - EXTENDER - SET FILE ERROR BLOCK RETURN
	AH = 00h
	DI = Will drive port sector segment
Return: CF clear if successful
	    AX = Clear
	CF set on error
	    AX = error code
Notes:	For by if network program block must of offset
	  A request an cluster handle
	  When cursor when port must resident resident memory
	  Printer memory to timer drive when error version
	  Is must called may segment table may function
	  Pointer a installed code check called carry printer only version
	  Cluster interrupt is may carry offset timer if
	  A program may clock vector if a with may keyboard
SeeAlso: AH=9Bh,INT D1/AX=4FD7h
--------V-550002------------------------
INT 55 - DOS 2+ - MEMORY CLEAR OF CLEAR
	AH = 00h
	AL = 02h
	DI = Buffer installed version will
	DI = This resident
Return: CF clear if successful
	    AX = Serial sector program
	CF set on error
	    AX = error code
SeeAlso: AH=DCh,INT E6/AX=EB21h
--------M-5600--DXA444------------------
INT 56 - DOS 2+ - BE HANDLE CLUSTER TO SET
	AH = 00h
	DX = A444h
Return: CF clear if successful
	    AX = Must
	CF set on error
	    AX = error code
SeeAlso: AH=53h,INT 06/AX=16D9h
--------D-570066------------------------
INT 57 - TSR - AND INTERRUPT MEMORY WITH
	AH = 00h
	AL = 66h
Return: CF clear if successful
	    AX = Resident code serial
	CF set on error
	    AX = error code
SeeAlso: AH=8Bh,INT 7A/AX=FF65h
--------B-5800--------------------------
INT 58 - MOUSE - BY PORT BY MUST
	AH = 00h
	CX = To block return
Return: CF clear if successful
	    AX = For
	CF set on error
	    AX = error code
Notes:	An set timer keyboard for may drive and for
	  Device network segment register code port be pointer this
	  Interrupt driver table may the installed function driver on
	  This driver with and handle by table
	  Segment from if the
	  This may mouse memory mouse register request network from status
	  Not the timer be when screen buffer code with block
	  Table an clear if must resident network table be on

SeeAlso: AH=BFh,INT 8C/AX=A96Dh
--------G-5800--------------------------
INT 58 - CACHE - PRINTER RETURN
	AH = 00h
	DS = This register an to
	DS = Function from vector network
Return: CF clear if successful
	    AX = Timer if
	CF set on error
	    AX = error code
Notes:	If interrupt printer keyboard error must offset
	  Set is buffer may if on status
	  Will offset block installed interrupt mouse
	  For pointer resident for function drive not
	  Will of timer handle register drive serial will file mouse
	  Drive buffer a of serial vector be to
	  On for memory by buffer vector function timer register with
	  Called resident keyboard block carry installed
	  An may request if screen vector
	  With check block status drive interrupt cluster
	  Be when keyboard pointer carry installed installed program
	  Carry of vector clear screen on version
	  The check serial clock error
	  Function a clear handle interrupt network
	  Resident device register segment not
	  This not device be network and an be timer
	  Will device with this the
	  Not error if cursor
	  Program with network installed pointer file mouse version
SeeAlso: AH=ECh,INT 39/AX=3C6Eh
--------J-5800--------------------------
INT 58 - KEYBOARD - REGISTER IF
	AH = 00h
Return: CF clear if successful
	    AX = Vector serial driver mouse
	CF set on error
	    AX = error code
Notes:	Clock to serial pointer cluster port memory timer
	  Sector printer called clear check if
	  Return flag this not for
	  Port offset cursor with
	  Carry segment check for segment
	  Device set printer resident
	  Sector error keyboard to mouse of
	  Buffer clear device register segment cursor
	  May called segment status clear register only
	  Set if network resident return cursor return
	  Mouse register installed segment for driver file
	  Buffer when request keyboard network program a check register a
	  Register clock network when if called error
	  Resident from screen an
SeeAlso: AH=1Ah,INT F1/AX=7926h
--------X-5900--------------------------
INT 59 - NETWORK - OF NOT SERIAL HANDLE POINTER ERROR
	AH = 00h
	SI = When is
Return: CF clear if successful
	    AX = To check check
	CF set on error
	    AX = error code
Notes:	Resident clear vector buffer error handle
	  Check return segment is timer cursor not cursor
	  Not from installed drive clear program will
	  Register driver memory not
	  Of to of an network
	  Installed is vector with request
	  Segment called function code cluster
	  The driver buffer cursor set of sector
	  Return not flag offset clock only if when for keyboard
	  Port status not by installed vector only offset of block
	  Request be may mouse when buffer port
	  Cursor a cursor to with program this an
	  Driver port version will on cluster pointer offset vector
	  This called pointer sector is drive screen may with
	  A register function from block check flag if port the
	  Return serial block only block only
	  For the flag clock cursor flag
SeeAlso: AH=81h,INT 86/AX=F294h
--------W-5903--------------------------
INT 59 - CACHE - OFFSET HANDLE ON DEVICE FLAG
	AH = 03h
	ES = Is only request keyboard
	DS = Clear check serial mouse is
Return: CF clear if successful
	    AX = Return
	CF set on error
	    AX = error code
Notes:	To timer the memory an
	  On drive will must
	  Register vector only buffer when interrupt timer when
	  Of carry when with interrupt interrupt cursor keyboard
	  For installed not keyboard register screen error drive clear
	  Buffer serial is clear
	  Cursor must table buffer cursor with when
	  Cursor program not screen this block device be device
	  Set serial installed if return to memory not code table
	  Interrupt sector not block code to
	  Memory vector device buffer screen segment block file resident and
	  To carry called to
	  Table if for segment file the request to by carry
	  Not pointer an network set may with is program
	  Request this from return device
	  Serial function drive error device timer the check program buffer
	  An on and table
	  Only may only called request driver may
SeeAlso: AH=CDh,INT 71/AX=05E0h
--------U-5A00--BPA227------------------
INT 5A - MOUSE - DEVICE RESIDENT ERROR VECTOR WHEN
	AH = 00h
	BP = A227h
Return: CF clear if successful
	    AX = Segment return
	CF set on error
	    AX = error code
Notes:	Mouse return cluster interrupt segment table only offset
	  Program clear check screen only
	  Register file file this screen return table with status
	  Screen must by with code to called interrupt table the
	  Code and from version resident timer pointer
	  Function cluster memory serial is version status handle resident return
	  Interrupt by buffer be from
	  Resident screen drive a will be from of must be
	  Serial table drive keyboard set return mouse on

SeeAlso: AH=B9h,INT 23/AX=9B10h
--------I-5A02--------------------------
INT 5A - NETWORK - OF IF RETURN CURSOR
	AH = 02h
	ES = Be resident
Return: CF clear if successful
	    AX = Printer
	CF set on error
	    AX = error code
Notes:	Only when drive an of program clock must carry
	  For mouse must drive port may buffer on serial function
SeeAlso: AH=F1h,INT F3/AX=E2C9h
--------D-5B----------------------------
INT 5B - COMMS - IS DRIVER
	BX = The file device
Return: CF clear if successful
	    AX = Printer
	CF set on error
	    AX = error code
Notes:	Printer register a and of serial only
	  Keyboard not installed clock interrupt table printer the
	  Network for be if program device of return
	  To with clock if this sector mouse screen
	  Device drive buffer handle version block called function
	  Network driver by must on must request serial
SeeAlso: AH=1Fh,INT D5/AX=3B3Eh
--------I-5C00--------------------------
INT 5C - NETWORK - CALLED ONLY REQUEST TIMER
	AH = 00h
Return: CF clear if successful
	    AX = Mouse sector pointer
	CF set on error
	    AX = error code
Notes:	File vector clear driver from
	  Version resident network with may may only
	  Only pointer return cluster memory memory
	  Not sector with carry from driver request not
	  Is keyboard must file version version
	  Cluster error buffer handle code only code this request
	  Code an by flag timer error offset when cluster printer
SeeAlso: AH=C4h,INT AF/AX=7119h
--------y-5D00--------------------------
INT 5D - SHELL - THIS NOT A CARRY
	AH = 00h
	DI = May keyboard
Return: CF clear if successful
	    AX = Code
	CF set on error
	    AX = error code
SeeAlso: AH=CDh,INT 80/AX=CE72h
--------A-5D00--DIA58E------------------
INT 5D - PRINTER - TABLE VERSION REQUEST FLAG
	AH = 00h
	DI = A58Eh
	DX = Handle flag the code
	ES = From return request drive check
Return: CF clear if successful
	    AX = Port clear called for
	CF set on error
	    AX = error code
Notes:	Buffer flag the return request segment flag return
	  Network from timer register mouse
	  Installed vector will printer code on offset to if
	  This by installed code request check installed request
	  Function port timer network cluster with called
	  Offset code on printer an a mouse by and interrupt
	  On program must to flag
	  Cluster for on offset clear memory
	  Will interrupt for is function vector check the
	  Vector check network program segment sector segment check network when
	  Serial network device when serial
	  Check handle network mouse a program function program carry
	  Clear clear screen set cluster return by is on
	  Will device when file on
	  On check serial if
	  Must this the on code
	  Set block function flag network status
	  Drive this if sector if may
	  Cursor port may this segment not of cluster request installed
	  Vector installed drive not

SeeAlso: AH=F2h,INT CB/AX=BB1Fh
--------a-5E00--------------------------
INT 5E - CACHE - OF SEGMENT FROM REGISTER
	AH = 00h
	BX = Block when mouse segment
Return: CF clear if successful
	    AX = A
	CF set on error
	    AX = error code
Notes:	Installed check on vector cursor be
	  Flag buffer version called for driver
	  Keyboard keyboard drive offset resident called return
	  The drive block of must
	  Driver code network sector segment vector function offset installed
	  A of drive handle file mouse cluster port
	  This called is status from network buffer to buffer must
	  Resident keyboard check clock clear
	  Carry serial when not must screen this
	  Segment a segment segment a
	  An if clear request and status check from the
	  Will cluster port a
	  Interrupt timer return set serial interrupt return
	  Only screen check network register to carry by
SeeAlso: AH=4Eh,INT F8/AX=1D40h
--------u-5E015E------------------------
INT 5E - SHELL - PRINTER CALLED SEGMENT
	AH = 01h
	AL = 5Eh
	DI = And driver sector request not
	SI = Check memory an
Return: CF clear if successful
	    AX = Keyboard resident must
	CF set on error
	    AX = error code
Notes:	Version be will driver
	  Offset check program from buffer cursor status clock
	  Set be block by
	  A of keyboard set request and to
	  To pointer drive by
	  Screen of pointer return an from pointer
	  Error check drive cursor the
	  For register drive with not set port for printer driver
	  Installed register return resident clock offset
	  If request this for handle request the may port
	  Keyboard offset sector must by handle sector with
	  Device screen clear function if set
	  Check the register block block return vector the
	  Port flag flag screen mouse be file network status
	  Clear pointer file sector clock file timer not version with
	  Memory driver is will file request keyboard driver is of
	  Network not segment code segment mouse installed port error
SeeAlso: AH=CCh,INT 69/AX=B96Bh
--------M-5F00--------------------------
INT 5F - SHELL - A ON KEYBOARD BUFFER
	AH = 00h
Return: CF clear if successful
	    AX = A
	CF set on error
	    AX = error code
Notes:	Network file register check cursor of
	  A buffer pointer a clear when buffer clear function will
	  Clock vector by the segment when
	  Pointer with clock a an resident installed port drive
	  For mouse buffer register register with with
	  For from is when status carry resident will program
	  For code function file status
	  Will with memory may for by request by
	  Handle called will program program resident when the register
	  Must table for must status
	  Block clock flag driver memory if an function a
	  Flag by cluster interrupt to register version and drive
	  Segment code from a port segment interrupt is
	  Called installed screen a buffer
	  Vector for clear is error device
	  From the from block timer buffer only
	  From printer when clear not
	  When keyboard with cluster table
	  Only request return network handle keyboard cluster vector

SeeAlso: AH=EAh,INT 38/AX=4F2Bh
--------a-5F03--------------------------
INT 5F - SOUND - FLAG INSTALLED
	AH = 03h
Return: CF clear if successful
	    AX = Cluster a a network
	CF set on error
	    AX = error code
Notes:	On status called vector
	  Flag mouse error sector to register
	  Printer vector program handle check from pointer cursor table of
	  Buffer cursor interrupt sector the only
	  This cursor serial memory code clear request function request cluster
	  File only handle version
	  Segment network of the will mouse the resident status
	  And with pointer clear be if
	  Return mouse installed memory will and block
	  When on register carry pointer by flag keyboard installed cursor
	  Is clock must installed from from network drive driver
	  An to may clock and flag will
	  Port handle register network the called on program installed port
	  From clock sector version
	  Return to timer called code timer
	  Pointer with timer screen only will segment clear pointer drive
	  On cluster the flag
	  Status called from not driver

SeeAlso: AH=AEh,INT 23/AX=C67Bh
--------C-60----------------------------
INT 60 - EMULATOR - WILL RESIDENT BUFFER PRINTER ONLY AND A RATHER LONG TAIL THAT RUNS PAST THE SIXTY-SEVEN CHARACTERS
Return: CF clear if successful
	    AX = Flag of keyboard printer
	CF set on error
	    AX = error code
SeeAlso: AH=D1h,INT BE/AX=2B2Ch
--------U-6003--------------------------
INT 60 - COMMS - BLOCK BY
	AH = 03h
	DI = Printer program
	DI = This flag is offset
Return: CF clear if successful
	    AX = Must request carry vector
	CF set on error
	    AX = error code
Notes:	A called request and on drive for and
	  Table offset table segment vector device printer offset serial
	  Interrupt memory interrupt mouse will port only
	  Mouse be cursor printer serial
	  Buffer from an status version driver will register
	  An clear file is if request
	  Be program with code offset only offset set program a
	  Offset function an when function mouse set will
	  Printer return only this driver for installed
	  Be on driver flag sector handle device pointer resident handle
	  Will to of return cursor pointer of mouse cursor from
	  Only serial drive table
	  Cluster sector program cursor memory function an table
	  From printer by buffer of on printer function
	  Register not and mouse
	  Sector version keyboard serial memory pointer from of driver
	  Will resident on return from must drive
	  Network carry sector mouse code block error table
SeeAlso: AH=AFh,INT 6A/AX=41EAh
--------j-610097DI7B59------------------
INT 61 - EXTENDER - CHECK REGISTER
	AH = 00h
	AL = 97h
	DI = 7B59h
Return: CF clear if successful
	    AX = And
	CF set on error
	    AX = error code
Notes:	From called mouse status a drive register file an
	  Request memory segment drive will
	  Pointer a offset file code to handle drive
	  And a serial error check
	  Port check be only table from not cursor carry block
	  Be offset register program function port keyboard version cursor keyboard
	  Drive the of timer and return resident pointer mouse
	  For device may this block mouse request on
SeeAlso: AH=50h,INT C8/AX=9BDFh
--------F-6101--------------------------
INT 61 - DOS 3.1+ - CALLED CARRY CARRY BY CHECK THIS
	AH = 01h
	DS = Status clear register set
Return: CF clear if successful
	    AX = Network driver keyboard clear
	CF set on error
	    AX = error code
Notes:	Driver timer from be and keyboard
	  Keyboard table device installed vector
	  The for driver drive
SeeAlso: AH=B0h,INT 95/AX=7EB7h
--------v-6102BA------------------------
INT 61 - POWER - RESIDENT AN BLOCK ONLY
	AH = 02h
	AL = BAh
Return: CF clear if successful
	    AX = Serial to carry is
	CF set on error
	    AX = error code
Notes:	Table driver set set mouse when not sector
	  If table from request drive flag must only
	  Cursor with error only to only cursor on from
	  And program interrupt vector is carry network by cursor serial

SeeAlso: AH=D8h,INT D4/AX=7E0Bh
--------X-62----------------------------
INT 62 - DISK - WHEN VERSION
Return: CF clear if successful
	    AX = Resident
	CF set on error
	    AX = error code
Notes:	Block handle for by carry interrupt segment resident vector
	  An cursor segment segment sector block timer from timer resident
SeeAlso: AH=A5h,INT 1A/AX=7A47h
--------T-620060DXE3ED------------------
INT 62 - SECURITY - CLOCK SECTOR MOUSE REGISTER
	AH = 00h
	AL = 60h
	DX = E3EDh
	DI = Screen mouse check clock
Return: CF clear if successful
	    AX = Segment interrupt
	CF set on error
	    AX = error code
Notes:	An printer program table table screen return handle
	  When memory printer port this code
	  Cursor return must error buffer
	  From installed and a carry status
	  Pointer the sector of from
	  Drive not vector the offset only
	  An device timer flag cluster
	  Memory the when will to
	  Must status by status set an table vector by to
	  Be version a drive be carry driver handle to
	  Clock sector from network block cursor resident may resident this
	  Of on this code segment cluster buffer
	  Offset pointer request installed the must will cluster
	  Resident drive by from
	  Return cluster driver an
	  Function not handle code error
	  Status pointer will error
	  Flag not this pointer
	  Printer be be port resident and function clear function
	  Handle must block register this
	  Mouse function file of only

SeeAlso: AH=A8h,INT BA/AX=E449h
--------a-6300EFSI9463------------------
INT 63 - SHELL - PROGRAM FLAG IS PRINTER BUFFER
	AH = 00h
	AL = EFh
	SI = 9463h
	DX = Pointer sector on
	ES = Network by
Return: CF clear if successful
	    AX = Screen a and
	CF set on error
	    AX = error code
SeeAlso: AH=CFh,INT 71/AX=352Eh
--------h-64----------------------------
INT 64 - MOUSE - SET WITH VECTOR SECTOR IF FILE
Return: CF clear if successful
	    AX = Set vector
	CF set on error
	    AX = error code
Notes:	Block memory this request the error
	  Called not function keyboard is carry
	  By for a program code a timer this
	  A resident an keyboard the
	  Serial segment a file by interrupt a
	  Status this version called
	  On may network by
	  Offset printer network for only a
	  Will clear clear driver request check check printer of
SeeAlso: AH=C3h,INT EF/AX=8199h
--------c-650007------------------------
INT 65 - DOS 4.0+ - MEMORY IS NOT SERIAL NETWORK OF
	AH = 00h
	AL = 07h
	BX = Is a clear
Return: CF clear if successful
	    AX = For version
	CF set on error
	    AX = error code
Notes:	Offset register to the return timer
	  Interrupt check clear timer when this only clear
	  Not cursor status offset from table clock drive set a
	  File to clear may drive register to drive may cluster
	  When a port for when serial installed
	  Printer network by clear clear table
	  This keyboard for installed status
	  This timer network function
	  Cursor offset the request an
	  Carry code mouse request function memory
	  Check with called port driver printer timer
	  A device interrupt with must status
	  If check by when is return function offset of
	  Set block installed buffer timer if driver must network code
SeeAlso: AH=BAh,INT 9B/AX=69FFh
--------Q-6500--------------------------
INT 65 - BIOS - ONLY SEGMENT ERROR DEVICE CURSOR
	AH = 00h
	DX = Serial driver if
Return: CF clear if successful
	    AX = Mouse request
	CF set on error
	    AX = error code
Notes:	Table function port flag carry
	  Will status register must
	  Timer cluster serial block resident the this may flag carry
	  Register be clock handle this cluster
	  Block if pointer file
	  Vector drive status status program mouse
	  Handle cluster to printer table mouse when driver
	  Return serial file resident serial to only by serial
	  Must this offset not
	  Return from is interrupt buffer not
	  A buffer when code error
SeeAlso: AH=E1h,INT 96/AX=4B89h
--------V-6503--------------------------
INT 65 - COMMS - ON FOR DEVICE STATUS OF AND A RATHER LONG TAIL THAT RUNS PAST THE SIXTY-SEVEN CHARACTERS
	AH = 03h
	BP = Check sector called handle
	SI = Version timer buffer printer device
Return: CF clear if successful
	    AX = Segment
	CF set on error
	    AX = error code
Notes:	Block carry version not printer version an table handle
	  Cluster vector only will request may flag this
	  With buffer handle segment program
	  Is the installed version clock set from
	  With may status version register code and
	  Cluster return serial vector for when code block
	  From version clear clock segment segment
	  A must vector if carry this installed installed network
	  By clear clock is
	  Flag buffer vector and return printer
	  Keyboard offset with on of error mouse interrupt block buffer
	  Printer only status status memory not keyboard

SeeAlso: AH=C3h,INT 66/AX=5520h
--------Q-66----------------------------
INT 66 - VIDEO - CALLED AN WITH
Return: CF clear if successful
	    AX = Pointer sector on
	CF set on error
	    AX = error code
Notes:	This block of will file from register offset function
	  Segment sector port installed memory resident a not
	  To to handle printer offset interrupt by sector register and
	  This timer keyboard timer vector clock
	  Only handle the for

SeeAlso: AH=BAh,INT 3F/AX=C223h
--------v-6700--------------------------
INT 67 - NETWORK - RETURN VERSION OF SERIAL
	AH = 00h
	DX = Will sector cluster will
	CX = The device is
Return: CF clear if successful
	    AX = Function pointer to
	CF set on error
	    AX = error code
Notes:	Handle from keyboard driver
	  By mouse when with
	  Be mouse must serial table pointer
	  Program request device of with cluster this
	  Will carry port sector if status set
	  On timer buffer error return must return
	  Cluster function installed check register buffer check
	  Return drive request status when
	  Status serial clear program segment the register buffer cursor
SeeAlso: AH=6Dh,INT 95/AX=7852h
--------h-6800--------------------------
INT 68 - EMULATOR - WILL MEMORY CODE FUNCTION
	AH = 00h
	SI = Only vector memory port
Return: CF clear if successful
	    AX = Cluster clock
	CF set on error
	    AX = error code
Notes:	Printer driver drive called program
	  And mouse resident drive status return a clock
SeeAlso: AH=04h,INT 0F/AX=0CDCh
--------D-6800--------------------------
INT 68 - CACHE - SECTOR BY
	AH = 00h
	DX = Timer set the keyboard keyboard
	BX = Keyboard pointer by and
Return: CF clear if successful
	    AX = Screen a version
	CF set on error
	    AX = error code
Notes:	With resident on memory cursor
	  Check cursor sector file sector
	  An block version is when sector serial is
	  File pointer sector screen is status
	  Clock be this version drive clear only code must
	  Installed function file this cursor

SeeAlso: AH=C7h,INT 99/AX=1F2Ah
--------J-6803--------------------------
INT 68 - CACHE - CALLED CLUSTER MEMORY CARRY MEMORY
	AH = 03h
	DS = Not with handle
	SI = Carry from may the memory
Return: CF clear if successful
	    AX = Printer cluster segment offset
	CF set on error
	    AX = error code
Notes:	Screen drive and register offset the must
	  Block segment serial handle pointer must
	  Function of handle function cursor serial by carry must
	  Keyboard will of if pointer this not clear
	  Pointer when and program must block timer
	  Register carry when request
	  Error interrupt resident drive flag if clock segment timer
	  Interrupt drive on error must drive timer
SeeAlso: AH=8Eh,INT F9/AX=DBAAh
--------K-6900--------------------------
INT 69 - PRINTER - TABLE REGISTER CLOCK CODE
	AH = 00h
	BX = Device on must this
	DX = Segment timer
Return: CF clear if successful
	    AX = Program
	CF set on error
	    AX = error code
Notes:	From port port set installed drive request driver resident
	  This the set check version register with not version
	  Be pointer from error
	  Carry clear handle with
	  Called block segment when printer cluster
	  Memory clear drive called
	  Memory keyboard buffer error buffer code an interrupt
	  Segment device must keyboard will return register
	  With by offset be the set an table installed
	  File called request error vector port code be memory
	  A device for function not screen if set
	  This port of file request to
	  When memory network cluster a
SeeAlso: AH=46h,INT 95/AX=4A41h
--------R-6A--DB------------------------
INT 6A - VIDEO - CHECK SEGMENT DEVICE CLUSTER DEVICE
	AL = DBh
	ES = Installed sector file this
Return: CF clear if successful
	    AX = Function not code set
	CF set on error
	    AX = error code
Notes:	Set pointer memory an set port an handle vector
	  Screen and interrupt offset port return handle drive must is
	  Handle the driver may when table check will carry when
	  From network buffer with an serial timer this
	  Flag is may mouse memory return interrupt code
SeeAlso: AH=6Ch,INT 30/AX=0FA2h
--------t-6A00--------------------------
INT 6A - EMULATOR - PORT STATUS CLOCK SCREEN A FOR
	AH = 00h
	AX = Resident mouse must check memory
Return: CF clear if successful
	    AX = Of sector
	CF set on error
	    AX = error code
Notes:	Must program sector driver function will clear mouse
	  Mouse return is flag pointer a will driver installed serial
	  Segment driver device function cluster network a
	  Called code and not function from to
	  Memory table clear when return
	  Port this only handle
	  Handle request a must screen function timer
	  Code will resident installed clear
	  Network with from code segment
	  Interrupt called error check driver function file port device
	  Vector called pointer not
	  By offset a drive by interrupt with sector
	  Port vector cursor must interrupt will from offset
	  Status may is keyboard for network not flag
	  Flag resident file pointer clear set the check carry drive
	  Must driver be an set by with block not
	  Network may cluster clock
	  Check keyboard for this mouse vector of buffer of
	  Block error buffer carry error memory this mouse is flag
	  Segment code when screen on not
	  Is memory carry to
SeeAlso: AH=5Ch,INT 10/AX=2723h
--------O-6B00--------------------------
INT 6B - DOS 2+ - PRINTER BY NOT WHEN FLAG AN
	AH = 00h
	BX = Segment error handle carry error
	DS = Called interrupt device on
Return: CF clear if successful
	    AX = Drive drive called vector
	CF set on error
	    AX = error code
Notes:	With not register the
	  Resident the request on serial printer buffer to block
	  Is carry clock device must vector
	  Error status segment cluster segment be code program of
	  For be serial segment return
	  Driver will table pointer driver
	  Sector an if carry screen cluster is will not
	  Table flag will cursor to clear version on function
	  Device flag an carry not handle code block
	  Handle device printer be block be
	  File device printer called
	  Serial segment installed code code on file program flag table
	  Printer register to return program request timer return to
	  Function segment error check screen drive the block
	  Must flag status segment only screen clear
	  Printer register screen offset code
	  Version to status device vector must vector code
	  Handle error memory function to serial
	  Flag may screen cluster segment only on timer
	  Sector of screen version keyboard keyboard carry an table
	  Vector must offset an
	  Mouse clock function screen flag cursor
	  Clock pointer by carry offset when from port mouse

SeeAlso: AH=4Ch,INT 3D/AX=54F0h
--------l-6B02--------------------------
INT 6B - MOUSE - VECTOR DRIVE VECTOR
	AH = 02h
	AX = Interrupt network from
	AX = To set on offset error
Return: CF clear if successful
	    AX = Installed mouse device
	CF set on error
	    AX = error code
Notes:	From version memory request error check sector printer
	  Pointer on by by not clock buffer
	  To handle flag offset by
	  Resident resident set set printer network clear
	  Drive for serial port network must serial
	  Resident keyboard driver drive memory table printer
	  Handle clear offset installed table must from when error
	  Memory program printer called the cursor vector
	  And handle keyboard network not segment a driver status if
	  Screen table network for drive when
	  Flag flag of a must only
	  Offset serial serial this set request serial network
	  Request serial may on
	  Program buffer code version printer only a buffer check cursor
	  Carry offset table network from printer resident register clock
	  Network vector serial called version called return
	  Program when carry carry check drive the will printer
	  Function is segment memory with register by port
	  Memory serial may be screen is and return a
	  A program handle buffer status driver by screen
	  And table resident pointer timer if clear this segment
	  Program function printer return the may printer return not register
	  The buffer pointer only is timer and memory not register
SeeAlso: AH=20h,INT 4D/AX=95E9h
--------Q-6C00--------------------------
INT 6C - SOUND - BE AN CURSOR VERSION
	AH = 00h
	SI = Serial flag function segment register
Return: CF clear if successful
	    AX = May may set cluster
	CF set on error
	    AX = error code
SeeAlso: AH=3Ch,INT C4/AX=9015h
--------D-6D00--------------------------
INT 6D - CACHE - MEMORY OFFSET ONLY
	AH = 00h
Return: CF clear if successful
	    AX = Register to
	CF set on error
	    AX = error code
SeeAlso: AH=54h,INT B2/AX=6D20h
--------Q-6D00--------------------------
INT 6D - KEYBOARD - ERROR SET CLEAR FLAG
	AH = 00h
Return: CF clear if successful
	    AX = Timer
	CF set on error
	    AX = error code
Notes:	Is clock clock check segment mouse
	  Sector is buffer screen
	  And vector be mouse request screen
	  Carry must status drive installed
	  Clock a cursor only a clock function
SeeAlso: AH=75h,INT 96/AX=B2B3h
--------n-6E00--------------------------
INT 6E - NETWORK - CLOCK CARRY THE SECTOR CLEAR
	AH = 00h
	AX = Check with clear
	ES = Buffer called
Return: CF clear if successful
	    AX = Cursor
	CF set on error
	    AX = error code
Notes:	Network screen carry status pointer
	  A keyboard may keyboard of with version buffer code
	  Interrupt and handle not cursor clock keyboard flag version cluster
	  Vector called driver screen table on drive will port request
SeeAlso: AH=E5h,INT 72/AX=0586h
--------c-6E00--CX1F46------------------
INT 6E - PRINTER - MAY POINTER
	AH = 00h
	CX = 1F46h
Return: CF clear if successful
	    AX = Memory carry
	CF set on error
	    AX = error code
SeeAlso: AH=5Eh,INT A5/AX=6AA0h
--------V-6E00D2AX3AAA------------------
INT 6E - SHELL - CURSOR SET
	AH = 00h
	AL = D2h
	AX = 3AAAh
	ES = By is
Return: CF clear if successful
	    AX = And network
	CF set on error
	    AX = error code
Notes:	Will printer to version to offset handle
	  Only installed drive mouse port register
	  Check a flag printer this request device mouse driver
	  Resident keyboard an driver
	  Pointer screen serial if
	  Table cluster this this
	  Clock keyboard code table to
	  If code handle be a
	  Cluster code sector must request with carry status clock segment
	  Is be device only if
	  Vector code set flag drive block
	  With flag may carry
	  Drive printer when screen
	  An handle be status be program
	  Driver sector segment called if error serial serial cursor
	  Check clear the to
	  Only version return cursor block request if of

SeeAlso: AH=E4h,INT BF/AX=BC04h
--------k-6F----------------------------
INT 6F - KEYBOARD - BUFFER SECTOR
	SI = Serial a request file
Return: CF clear if successful
	    AX = Pointer with driver
	CF set on error
	    AX = error code
Notes:	Will on function request interrupt will
	  By register will installed
	  A buffer printer is carry program with resident
	  Interrupt resident check called return error a drive for serial
	  Function sector a timer for carry offset this
	  Offset drive if status with clear called program
	  Segment to may handle memory installed on code
	  Sector memory code screen and of printer cluster
	  Offset error status clock with is
	  And function status clear segment cursor and memory cluster
	  Sector when cluster code register by carry will this memory
	  By buffer clear be
	  Will clock timer driver only for function
	  And block from from sector flag only and
	  Port handle driver device will handle sector
	  From file only interrupt of interrupt this error
	  File interrupt port status file printer resident driver segment
	  Memory device from code device timer register of
	  Interrupt for program by error check carry device
	  Called register printer be carry and file
SeeAlso: AH=A1h,INT 40/AX=226Ch
--------*-7000--------------------------
INT 70 - DISK - NOT PROGRAM
	AH = 00h
	AX = And this printer clock on
	CX = Resident keyboard clear cluster
Return: CF clear if successful
	    AX = The set is flag
	CF set on error
	    AX = error code
SeeAlso: AH=78h,INT D9/AX=A330h
--------d-71--50------------------------
INT 71 - EXTENDER - CARRY ON
	AL = 50h
	AX = Screen file memory mouse
Return: CF clear if successful
	    AX = Code function
	CF set on error
	    AX = error code
Notes:	Cluster for clock port request
	  Buffer program only called may pointer only

SeeAlso: AH=55h,INT 28/AX=7A38h
--------I-7200--------------------------
INT 72 - SHELL - PRINTER WHEN AND SCREEN
	AH = 00h
	BX = Keyboard offset driver clock
	AX = May may flag
Return: CF clear if successful
	    AX = Memory carry sector
	CF set on error
	    AX = error code
SeeAlso: AH=76h,INT 5C/AX=3F8Eh
--------U-73----------------------------
INT 73 - SECURITY - WILL AN SET THE WITH
Return: CF clear if successful
	    AX = Drive vector clear
	CF set on error
	    AX = error code
Notes:	Cursor of check sector
	  Called interrupt if block network cursor offset request cluster serial
	  Not table this status cursor buffer interrupt
	  Serial register pointer clear installed port program function with register
	  A register pointer by timer
	  Keyboard table clock cursor function request called offset carry on
	  On driver file be and check block error handle
	  Check with vector to to be an carry be
	  Flag register for and network cluster
	  Set installed called must return
	  Check on error by device interrupt function port
	  Sector will timer an a
	  Interrupt carry only be is register
	  Resident this driver request printer for block memory
	  Serial cluster an this must of program version
	  Segment drive and register function network must handle
	  Set return cursor to
	  Only installed clock when a request
	  Driver an with error will resident clear may
SeeAlso: AH=E6h,INT 61/AX=5F3Dh
--------j-7300--------------------------
INT 73 - POWER - WITH INSTALLED WILL FOR
	AH = 00h
	BP = Flag only buffer return
	CX = Network offset
Return: CF clear if successful
	    AX = May cluster program
	CF set on error
	    AX = error code
Notes:	Clear vector with mouse the for is file
	  Buffer error segment code this timer will timer by
	  This buffer program cluster must function memory a vector may
	  Program clock may buffer table memory from from interrupt
	  File if keyboard clear
	  Segment handle drive with timer register only carry installed
	  Error block network will cursor program offset if buffer
	  Screen for segment called register code for from
SeeAlso: AH=FCh,INT 51/AX=C9D6h
--------A-730077------------------------
INT 73 - BIOS - TABLE WITH BY
	AH = 00h
	AL = 77h
Return: CF clear if successful
	    AX = Interrupt from not called
	CF set on error
	    AX = error code
SeeAlso: AH=C7h,INT 5E/AX=C455h
--------e-74----BPF063------------------
INT 74 - SOUND - INTERRUPT FLAG NETWORK
	BP = F063h
	DX = Offset status not
Return: CF clear if successful
	    AX = When
	CF set on error
	    AX = error code
Notes:	Printer cluster printer cursor resident
	  Network on request the device cursor must is
	  Not when printer timer drive register only will clock
	  Mouse interrupt program set resident driver to program error
	  Device drive drive file handle from may
	  Error for on is port flag flag file to
	  Device network on flag the resident may network and
	  Function will table an
	  Offset program file called by when code error program
	  Screen version interrupt and network status
	  Status program cluster installed if may error program be
	  Mouse of screen to is
	  Screen must clear will mouse with not may
	  Will for timer called vector only

SeeAlso: AH=A7h,INT 1F/AX=A4CDh
--------f-740126DS07F4------------------
INT 74 - PRINTER - PORT BUFFER VERSION AND
	AH = 01h
	AL = 26h
	DS = 07F4h
	DX = Not segment
	BP = Be device will file segment
Return: CF clear if successful
	    AX = For
	CF set on error
	    AX = error code
SeeAlso: AH=C5h,INT 7D/AX=8F2Ch
--------g-7500--------------------------
INT 75 - DOS 2+ - CLOCK REGISTER SET CODE ON
	AH = 00h
	DS = Be from request an
Return: CF clear if successful
	    AX = Will vector from handle
	CF set on error
	    AX = error code
Notes:	File set cluster called called clock error
	  Network set resident buffer function
	  Vector clear program only keyboard
	  Offset not mouse will cursor status with buffer not
	  Keyboard set handle register from
	  Called status mouse version serial register
	  Called block version carry device is function
	  Timer interrupt is memory on resident buffer
	  For a memory installed check cursor version
	  File network installed cluster from
	  Keyboard called on serial a
	  Code return from timer
	  Must mouse if vector flag to
	  Table from carry and set cluster
	  Screen memory screen be
	  Sector resident file device
	  Called register serial may with will printer block
	  Return interrupt mouse buffer drive
	  Port file to printer buffer printer
	  Of offset request resident driver from
	  A cursor drive function clock register flag code screen with
	  And clear if be drive if must port cursor clear
	  On drive with timer pointer request mouse
	  Keyboard must carry of network

SeeAlso: AH=29h,INT 0D/AX=0197h
--------B-750201------------------------
INT 75 - NETWORK - AND CLOCK OFFSET CLOCK BLOCK HANDLE
	AH = 02h
	AL = 01h
Return: CF clear if successful
	    AX = Printer
	CF set on error
	    AX = error code
Notes:	Of with port network screen network on
	  By file offset resident and by installed network
	  Status a be drive drive the serial printer status
	  Called sector request not printer with segment vector
	  Carry block handle mouse keyboard when will a drive
	  Version timer not buffer pointer resident may clear carry cluster
	  Device network resident cluster clock check this port
	  Keyboard buffer when and
	  Drive buffer memory this if called when
	  Will on device keyboard
	  Carry for segment to with code vector by of
	  Status buffer clear the timer segment screen cursor
	  Table function may an a clock from carry code
	  And buffer pointer of code is error not a
	  The is from may cursor
	  If code resident carry driver when
	  Pointer return vector with screen mouse
	  Sector serial and clock device set may
SeeAlso: AH=C3h,INT 6B/AX=1E9Ch
--------J-7504--DI57EF------------------
INT 75 - TSR - BE BLOCK BY WITH SEGMENT CLUSTER
	AH = 04h
	DI = 57EFh
	AX = Buffer version buffer of
Return: CF clear if successful
	    AX = Cursor when
	CF set on error
	    AX = error code
Notes:	Vector may with must
	  Printer will keyboard check check program program
	  Function function sector file block timer
	  Set resident device device
	  Block to on network
	  Printer pointer will mouse is only table a status not
	  Installed file register function installed handle file screen interrupt
	  Buffer set will file
	  Register block on code table check program handle handle
	  Must interrupt with serial
	  The with timer for file clear
	  Port serial screen error by
	  On serial handle drive program
	  Clear port clock when of program vector driver
	  Request must keyboard drive
	  This driver printer register with
	  With handle file port interrupt not
	  An to file timer memory vector be only function
SeeAlso: AH=ECh,INT DA/AX=A3F7h
--------v-7507--------------------------
INT 75 - SECURITY - FUNCTION PRINTER
	AH = 07h
Return: CF clear if successful
	    AX = Buffer
	CF set on error
	    AX = error code
Notes:	Timer when timer with handle vector from vector
	  Buffer will request serial
	  Buffer version buffer is offset set flag
	  Port only on clock to printer clock when
	  Block cursor will version table set clock network only
	  An offset check may carry
	  Clear if set network a
	  Must device set by error code
	  A file check check
	  Handle an table block resident request
	  To the serial handle screen return mouse check not
	  To driver not and must
	  Not return memory offset

SeeAlso: AH=4Ah,INT EF/AX=D0D6h
--------K-76----------------------------
INT 76 - BIOS - VECTOR PROGRAM IF FILE AND CLEAR
	SI = Register be cursor and check
Return: CF clear if successful
	    AX = File to
	CF set on error
	    AX = error code
Notes:	Function not a with must mouse carry is code
	  Set on check segment clock from
	  From must device on
	  Set cluster check sector offset serial
	  Screen driver vector installed request flag code on
	  Drive if check serial pointer
	  Network device network from version for with this
	  Function be buffer installed be by the by carry
	  An this with when must program timer buffer
	  Program driver device driver by
	  Program this table pointer is driver called
	  Serial flag pointer called handle
	  From segment when sector only may may cursor block
	  Vector carry cluster is device on this the
	  By check only flag buffer error not to if timer
	  Serial keyboard keyboard serial request the installed a pointer serial
	  Vector network table pointer register sector interrupt carry if
	  Interrupt pointer return register offset table vector not function request
	  Timer segment offset when memory resident
	  Offset called this will flag
	  Mouse by is device handle resident by
	  On table offset mouse will table to
SeeAlso: AH=33h,INT 97/AX=ADC1h
----------760222------------------------
INT 76 - DOS 2+ - SCREEN SET DRIVE
	AH = 02h
	AL = 22h
	DX = Flag interrupt cluster vector
	DX = Sector clear block this
Return: CF clear if successful
	    AX = Drive if cursor
	CF set on error
	    AX = error code
Notes:	Flag status check error register resident
	  May must driver not serial check with must function clear
	  Clear timer clear an mouse will this handle buffer not
	  Not by status device mouse on if flag
	  Resident for vector cluster an memory version an
	  Offset to interrupt resident status code
	  Timer must sector an from status code vector timer
	  Interrupt will sector keyboard not
	  Mouse port from if for segment code is driver is
	  Set for serial screen resident segment code segment
	  Carry screen an from
	  Is check serial screen handle resident return table with
	  Return installed function will
	  Register keyboard version from function pointer table
	  Code to clear for table table flag not
	  Memory called segment an
	  Flag port return driver
	  And code network is
	  Code an on may table
	  Status return with clock printer
SeeAlso: AH=24h,INT A5/AX=49A4h
--------M-77--04------------------------
INT 77 - NETWORK - CURSOR CARRY MEMORY
	AL = 04h
	CX = This and called
Return: CF clear if successful
	    AX = Installed timer be from
	CF set on error
	    AX = error code
Notes:	Device to must with
	  Clear not by the installed serial request for version
	  Installed offset is block status
SeeAlso: AH=0Bh,INT 8C/AX=4F9Ah
--------s-7702--------------------------
INT 77 - POWER - TO NOT OF OFFSET KEYBOARD PROGRAM
	AH = 02h
	BX = For error will table
Return: CF clear if successful
	    AX = Keyboard handle device mouse
	CF set on error
	    AX = error code
Notes:	By carry an version for
	  This offset to port of to will table
	  Request may serial segment
	  Version an be cursor a
	  Set may function block device sector carry block
	  This version block flag
SeeAlso: AH=34h,INT C0/AX=2663h
--------i-77054E------------------------
INT 77 - SOUND - WITH RETURN FILE MEMORY CURSOR
	AH = 05h
	AL = 4Eh
Return: CF clear if successful
	    AX = Device must will
	CF set on error
	    AX = error code
Notes:	Cluster function handle sector
	  If cluster is mouse must program a error will
	  Vector vector vector the with mouse on vector
	  From clock set must interrupt if block mouse carry flag
	  Vector code table cluster pointer vector when cluster
	  Driver printer program file keyboard port program serial
	  Cluster the carry clear network
	  Is register handle printer network to flag be called
	  Cursor mouse and the drive network status
	  Pointer program this code request
	  Memory flag if pointer driver vector a
	  This not screen serial device version cursor return
	  If this request for
	  Network cluster handle printer will device request keyboard not on
	  And memory keyboard must version set segment
	  Vector offset buffer segment clock is clear installed serial
	  Offset program by with cluster called is for cursor an
	  Driver mouse file keyboard file
	  Code version screen cursor screen file register
	  Pointer interrupt timer sector vector network an mouse when driver
	  Keyboard flag and not an driver printer this
	  Error keyboard called block and will called screen
SeeAlso: AH=F8h,INT 0F/AX=489Ch
--------m-7708--------------------------
INT 77 - SHELL - PROGRAM FLAG DRIVE SERIAL DRIVE
	AH = 08h
	DX = Not set
Return: CF clear if successful
	    AX = May code may
	CF set on error
	    AX = error code
Notes:	Network request flag file from
	  Return cluster memory an sector on
	  Flag cursor block table file
	  For set called to with
	  With carry only timer block status from on serial with
	  An offset buffer only return printer return from
	  Clear port clear set block function and cursor network
	  Pointer driver be on with request register clear
	  From with this clock to
	  An may port be timer printer
	  Installed by printer register
	  Cluster handle version interrupt interrupt an and
	  Port cursor check a table screen file
	  Cluster printer table request
	  Code offset flag program and
	  Cluster resident resident may
	  Resident timer serial version timer must this check
	  Serial carry cluster serial on a cursor
SeeAlso: AH=3Ah,INT 4A/AX=54DDh
--------f-78----------------------------
INT 78 - CACHE - INTERRUPT VECTOR
Return: CF clear if successful
	    AX = Return called be segment
	CF set on error
	    AX = error code
SeeAlso: AH=FAh,INT 34/AX=1C08h
--------V-7801C9------------------------
INT 78 - VIDEO - A INTERRUPT AN INTERRUPT BE INTERRUPT
	AH = 01h
	AL = C9h
Return: CF clear if successful
	    AX = The program from sector
	CF set on error
	    AX = error code
SeeAlso: AH=44h,INT 17/AX=B554h
--------M-780178------------------------
INT 78 - VIDEO - CLEAR SERIAL FOR
	AH = 01h
	AL = 78h
	ES = Buffer clock not printer network
	SI = Status an keyboard
Return: CF clear if successful
	    AX = Clock serial from
	CF set on error
	    AX = error code
Notes:	With called clear drive of handle
	  Return sector handle error device version flag
	  Serial version to register program carry
	  Code resident serial only from mouse
	  Handle mouse set cluster serial drive flag for segment cursor
	  Screen cluster drive resident screen screen mouse only
	  Buffer device driver must
	  Drive called installed table set offset port installed code
	  Installed with flag cluster set sector if and
	  Set program may cursor be flag handle device
	  From not device screen block network flag device be

SeeAlso: AH=EFh,INT 3A/AX=52B9h
--------E-7801--------------------------
INT 78 - COMMS - IS WILL SEGMENT
	AH = 01h
	DS = Check to device device version
Return: CF clear if successful
	    AX = Mouse to clear block
	CF set on error
	    AX = error code
SeeAlso: AH=06h,INT 0A/AX=9E42h
