<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>Accessibility</name>
    <message>
        <source>Traffic light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red: no word is being asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amber: look at the word and remember it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green: type your answer now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word %s of %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words beginning %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green: the words are being shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow: bee mode is on, ready for a test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black: stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The active page: Make list and Print use it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your spelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Scrap Pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select audio device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failures to Scrap Pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank word if sound available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary packages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Current Directory is not the correct one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write configuration file to disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in reading your start up files - must exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in writing user Information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavimo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create a Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major problems! Unable to create default values!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavimo is already running from this folder. <byte value="xd"/>
 Please use the window that is open, or close it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavimo v3.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Tavimo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before you start using Tavimo it needs to know which language variation you want it to use:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click the YES button to backup your dictionary and start up files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to backup all your files!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to backup yopur configuration file tvminf32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Successful. Files copied to the backup folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An important file was not found <byte value="xd"/>
 Please check your files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Path was not found.  <byte value="xd"/>
 Please check your Directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are two many open files!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access has been denied - check read/write access.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad environment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid  access.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad Current Directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write protect error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not an MS DOS disk!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find files. <byte value="xd"/>
 Please ensure all files are in directory.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Bee</name>
    <message>
        <source>Press the start or Repeat Buttons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> get ready to spell the following... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please  put  your  answer  in  the Text box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now memorise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now memorize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have spelt  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   correctly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   incorrectly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No failed words to repeat.    Finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User has stopped the Spelling Bee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find your initial values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open your file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file to repeat. Please make a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem closing word file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Timer!  Please close down other programs that may be using them!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No list could be made at your level.<byte value="xd"/>
Words generated  : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot blank a word in Learn mode!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elementary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary Spelling Bee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Spelling Bee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound &amp;Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BeeWindow</name>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Learn off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Learn on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soun&amp;d Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soun&amp;d On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Failures to Scrap Pad  : Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Failures to Scrap Pad  : On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Blank word if sound available:  Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Blank word if sound available:  On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Text  and  Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level set at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dummy light</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Browse</name>
    <message>
        <source>Browse the dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open dictionary file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to obtain your criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Browse the dictionary press P or F ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press P or FF to browse the dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Single step to test yourself on this word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Play or Single to start the Spelling Bee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please spell    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now spell it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have spelt it correctly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have spelt it incorrectly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The correct spelling is ...      </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry!  you are out of time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to collect random words. Please use sequence setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word added to your Scrap Pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to add the word  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Timer!    Please close down other programs that could be using the timers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Timer!  Please close down other programs that may be using them!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;FF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;V Save to Pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Increase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Decrease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;K Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toggal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowsePictures</name>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Scrap Pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select audio Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Use rename to change a working category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot name the category free </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category must have at least one character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category name between 1 and 24 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot rename a free category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure? <byte value="xd"/>
 Yes to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move dictionary category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combine  dictionary categories.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete  dictionary category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move or combine a free category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination category must be free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open dictionary files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary Count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s %d.  %s  %d  Failed because sound still linked = %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successful   =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsuccessful  =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Catagory! Do you wish to create one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary Category Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Dictionary Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input your new Dictionary Category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to Reset the users Dictionary status?  <byte value="xd"/>
 Yes to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING!   Resetting the users Dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Dictionary Total = %d :         Category Total = %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Reset -   Retry with backup copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open Dictionary files!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset your Dynamic Dictionary word status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dictionary</name>
    <message>
        <source>Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mastered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UK English Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USA English only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both UK and USA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open Dictionary file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amended Dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word not suitable for Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserted into Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to Insert into Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already in Dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word found in main dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word found in a dictionary category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word not found in Dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word removed from Dictionary - Press add to reinstate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to remove - not in the Dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound waveform still linked to this word - remove it first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is shorter than its 20-byte header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %s table at %s does not lie inside the file after the header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the two bucket tables overlap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bucket %s of the %s table: link to %s is not a record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bucket %s of the %s table: the record&apos;s text is not 1 to 35 letters A to Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bucket %s of the %s table: %s does not follow %s in order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bucket %s of the %s table: the chain comes back on itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bucket %s of the %s table: the record at %s is already in a chain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s has category %s, which does not belong in the %s table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free list: link to %s is not a record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free list: the list comes back on itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free list: the record at %s is also in a chain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the record overlaps the record at %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than 256 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dictionary sound: %s main words, %s category words, %s free records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dictionary damaged: %s problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s is stored in both tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bucket %s of the %s table: the chain ends with %s instead of its terminator %s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>You have no Scrap Pad <byte value="xd"/>
  Save this Scrap Pad to acquire one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open edit window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to produce a Spelling Bee list <byte value="xd"/>
 Check your minimum and maximum word lengths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning! No list produced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write a new word file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;s   Scrap Pad </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Page 1 words Not found in the Dic&amp;tionary to Page 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Page 1 &amp;words found in the Dictionary to Page 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileSafety</name>
    <message>
        <source>Folder in use: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %s cannot be locked, so Tavimo cannot make sure that no other copy changes its files at the same time. <byte value="xd"/>
 Please check that the folder exists and that you may write to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %s cannot be used: its name must have at most 255 characters, all of them letters, digits or signs of Western European text. <byte value="xd"/>
 Please move the installation to another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s is not an ordinary file. Nothing was read from it or written to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s is a link to another file. Tavimo does not write through links inside its folder; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s is too large to be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start-up information file %s is damaged (%d of 6664 bytes). It was not used, and it will not be saved over. <byte value="xd"/>
 Please restore it from the backup copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start-up information file was damaged when Tavimo started, so it has not been saved over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary is damaged. It can be read but not changed until it is restored from the backup copy or rebuilt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history file %s is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s is a link to another folder. Tavimo does not follow links inside its folder; nothing was read or written through it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s is not an ordinary file, so it is not the dictionary&apos;s journal of changes. It was left alone and the dictionary was opened as it is. <byte value="xd"/>
 Please remove it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavimo is already running from this folder on %s since %s. <byte value="xd"/>
 Please use the window that is open there, or close it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %s is on a file system of type %s, where Tavimo cannot make sure that only one machine changes this installation at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to open it read-only? Reports, browsing and printing work; nothing is saved. <byte value="xd"/>
 Choose No to end Tavimo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s (read-only)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Guidance</name>
    <message>
        <source>No learner has been set up in this slot yet, so the bee&apos;s results would be kept for &quot;Free  slot&quot;.<byte value="xd"/>
<byte value="xd"/>
Would you like to create a learner first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New learner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound ON (no device)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This page renames the learner of the current slot. To add another learner, use File, New User wizard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s out of %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat: %s out of %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words missed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: you wrote %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: no answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level: %s (moved up)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level: %s (moved down)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Insight</name>
    <message>
        <source>Near miss: one letter wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near miss: the other variety&apos;s spelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near miss: one letter missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near miss: one letter too many</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near miss: two letters swapped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underlined: wrong letter.  Struck through: extra letter.  [ ]: missing letter.  Overlined: two letters swapped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>doubled consonant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undoubled consonant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vowel swapped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ie/ei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silent letter left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-ible/-able</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-tion/-sion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the other variety&apos;s spelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letters swapped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silent E left out before an ending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH spoken as K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s (1 time: %s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s (%d times: %s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No trouble words in the last %d bees.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trouble words of %s in the last %d bees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most missed words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer log cannot be opened: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress of %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words right per bee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level and word lengths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words mastered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 1-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right:  %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>answer: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marks:  %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>patterns: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spelt right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letters to change: %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no trouble words to make a list from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of your trouble words is made (%d in all), ready for Spelling Bee using Text files.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <source>Dictionary Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word status: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contains no words!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry you cannot select an unnamed category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s category has been created. Select it from the list box and click the Set Category button to open it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Erase word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;mend status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&lt;Play any sound linked to word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open your own prerecorded sound file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play selected waveform below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Link word to the selected waveform below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlin&amp;k sound from dictionary word. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlink sound from dictionary word then Dele&amp;te it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start &amp;Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Word:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the word status of:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waveform:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words of the category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com&amp;Bine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit name below then press New or Rename button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Important!  Select the Categories first then press required button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Dynamic Dictionary word status for:-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the word status in your dictionary to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default level.         You need to spell a word twice to stop it from appearing in the Spelling Bee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success level.      You only need to spell a word once to stop it appearing in the Spelling Bee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;set your dictionary status </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulk transfer of words into the dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Transfer words in the window into dictionary category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer only  new words into the dictionary  (safe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If word is in dictionary transfer to new category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick to lock words into their category if linked to a sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UK English only.                                e.g.   colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USA English only                              e.g.   color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both UK and USA                            e.g.  apple  - ok in both. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary category selected: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words already in the dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find any words to include in the dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to correctly close text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report on bulk transfer of words to %s category<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transferred to dictionary ok       = %s<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already in dictionary              = %s<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to transfer word            = %s<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound connected to word            = %s<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved to category ok               = %s<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word moved from %s category<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to move to category         = %s<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad word input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
Bulk tranfer results:-<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully transferred           = %s<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsuccessful                       = %s<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already in the dictionary          = %s<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved word to required category    = %s<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to move words               = %s<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad word input error               = %s<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error occurred transferring        = %s<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound linked to word - not moved!  = %s<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word count total                   = %s<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>%s is not available: the program file %s could not be loaded.<byte value="xd"/>
%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>Unable to save your history file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your History file has to many records. A new History file is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successful history file creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create history file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of your history records could be lost if you continue...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a number of records from 3 to 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to generate a list for you to use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List not valid. Please make a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to update your Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations you have been promoted a level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry you have to go down a level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save your config file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you wish to increase the level press YES. To decrease the level press NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations! You have no more words to spell in this category!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry you have reached the lowest level of difficulty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Damaged file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary file is damaged: some words cannot be found and changes could spread the damage. <byte value="xd"/>
<byte value="xd"/>
 Yes: put back the backup copy of the dictionary. <byte value="xd"/>
 No: rebuild the dictionary from every word that can still be read. <byte value="xd"/>
 Cancel: go on without changing the dictionary in this run. <byte value="xd"/>
<byte value="xd"/>
 The damaged file is kept beside the new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary file is damaged: some words cannot be found and changes could spread the damage. There is no intact backup copy of the dictionary. <byte value="xd"/>
<byte value="xd"/>
 Yes: rebuild the dictionary from every word that can still be read. <byte value="xd"/>
 No: go on without changing the dictionary in this run. <byte value="xd"/>
<byte value="xd"/>
 The damaged file is kept beside the new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup copy of the dictionary has been put back. The damaged file was kept as %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary has been rebuilt with %d words. The damaged file was kept as %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary could not be repaired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start-up information file, which holds the learners and their settings, is missing. <byte value="xd"/>
<byte value="xd"/>
 Yes: put back the backup copy. <byte value="xd"/>
 No: start with new default settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start-up information file %s, which holds the learners and their settings, cannot be read whole. <byte value="xd"/>
<byte value="xd"/>
 Yes: put back the backup copy (the damaged file is kept beside it). <byte value="xd"/>
 No: go on with what could be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup copy of the start-up information file has been put back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup copy of the start-up information file could not be put back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no intact backup copy of the dictionary: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary file is damaged: some words cannot be found and changes could spread the damage. <byte value="xd"/>
<byte value="xd"/>
 Yes: put back the backup copy of the dictionary. <byte value="xd"/>
 No: rebuild the dictionary from what can still be read, or lay out the default dictionary again (you choose next). <byte value="xd"/>
 Cancel: go on without changing the dictionary in this run. <byte value="xd"/>
<byte value="xd"/>
 The damaged file is kept beside the new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary file is damaged: some words cannot be found and changes could spread the damage. <byte value="xd"/>
<byte value="xd"/>
 Yes: rebuild the dictionary from every word that can still be read. <byte value="xd"/>
 No: lay out the default dictionary again, with the words and categories Tavimo came with (words added since are not in it). <byte value="xd"/>
 Cancel: go on without changing the dictionary in this run. <byte value="xd"/>
<byte value="xd"/>
 The damaged file is kept beside the new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default dictionary has been laid out again. The damaged file was kept as %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no intact backup copy of the start-up information file: %s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Working...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collecting information on Main dictionary... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collecting information on dictionary categories...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> English Uk only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> English US only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> In both        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Dictionary Report                       Dated  %s%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Main Dictionary total      =  %5ld<byte value="xd"/>
 Dictionary category total  =  %5ld<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %s%s Failed = %5ld    Default = %5ld  Success = %5ld  Mastered = %5ld<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s Dictionary Category status %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s Language Status%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
 Number of words per length<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
 A to Z breakdown <byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Main=%c=%4ld Cat=%c=%4ld  Main=%c=%4ld Cat=%c=%4ld  Main=%c=%4ld Cat=%c=%4ld<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Main=%c=%4ld Cat=%c=%4ld  Main=%c=%4ld Cat=%c=%4ld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  History Report for %s      Dated %s%s%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Date                     Score    Level  Difficulty   Min  Max   Type      </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   %s%d /%s%d %s %d%% at %s  %s%d   %s%d </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  ________________________________ End Report _____________________________<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Word                          Your Last attempt           Correct     Repeats<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your last list was Invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Main Dictionary = Main.      Categories = Cat<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Letter </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predefined </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrap Pad  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text file  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No type    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elementary  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Level    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
 Users Word status for the whole of the dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find stats file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to collect stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Stat Files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Close your Scrap Pad if you want to change users!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Scrap Pad to open!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Setup for %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup a new user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound  &amp;On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound &amp;Off </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text List - Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrap Pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make list total = %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make list total = 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound ON </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary List: Failures only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary List: Predefined start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary List: One letter start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary List: Random words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language: U.S.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language: U.K.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No list type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make list total =0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User and Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spelling Bee toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User and list bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Bee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Spelling Bee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne&amp;w User wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easily add a new user to the Spelling Bee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New List	Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open List...	Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Op&amp;en Scrap Pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save active window	Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close active window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User and Category Properties...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change user and dictionary categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import dictionary Wizard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import dictionary Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sen&amp;d...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down&amp;load Spelling Bee files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download spelling lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the toolbars
Toggle ToolBars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Spelling Bee using the Dictionary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts the dictionary spelling bee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spelling Bee using &amp;Text files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse the dictionary or use its Spelling Bee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Make list from active text window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make list from active list window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound &amp;On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch your sound off or on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Dictionary &amp;Editor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Dictionary Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary &amp;Category Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens Dictionary Category setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;List Property setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change your list properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset users D&amp;ictionary word status...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset users Dictionary word status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound &amp;recording setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up recording properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trans&amp;fer all words from text window to dictionary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer all the words into the dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Backup Dictionary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Display my dictionary status </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display user&apos;s  dictionary status </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary &amp;Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary  Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All History Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All history report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Selected History Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your history report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Generate new history records...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate new history records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display your last di&amp;ctionary list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display your last dictionary list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;isplay your last dictionary list with attempt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display your last dictionary list with attempt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display your last &amp;text list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display your last text list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display your last te&amp;xt list with attempt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display your last text list with attempt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tavimo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;What&apos;s This?	Shift+F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tr&amp;ouble words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The words you miss most often, and how you spelt them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charts of your bees: scores, level and the words you miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make list from trouble &amp;words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a text list of your trouble words for a text-file bee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show help for the item you click next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select slot </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start up User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must first select a user slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Tavimo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> To use the dynamic dictionary you must first select a free slot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad user selection!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name should be between 3 and 29 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save changes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English    U.K.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English    U.S.A.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in writing user information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Confirm new user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick if you want the last user to be the start up  User.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name (3 to 29 characters):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the user who will use Tavimo now:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your dictionary category (pick a &quot;Free&quot; one to create it):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of this user slot is:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name for this slot:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user who is current when Tavimo starts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User List Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User List Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Promotion  threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start word with this letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre defined start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failures only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-defined start.    (set in edit box above)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words that start with one letter only.  (set in edit box above)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spelling Bee timings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long a word should be displayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long before you can input your answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long you have to spell the word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time you allow between words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display  word  in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank display of spelling bee word if sound file is associated with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic Dictionary mode and Level Adjustment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice.    Score not recorded and no words will be removed from your dictionary .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual.     Words will be removed as you master them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic. Same as manual  and level automatically adjusted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spelling Bee repeat option will: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat all the words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat only failures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Read only)     Your progress level is:-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elementary.     Basic words up to hard words to spell.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate.   Very hard words to spell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced.      Extremely hard words to spell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English     U.K.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English     U.S.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set extra time required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time in seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of flashes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripple duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of ripples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More time to display the word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only used in Automatic level mode!  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The score percentage level at which the  minimum and maximum word size changes. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demotion   threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch on promotion and demotion sounds </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep old records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of records per file :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum records 3  -  maximum 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working.........</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tavimo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavimo Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to send mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail command %1 was not found (it comes with xdg-utils).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mail program is set up on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail program could not read the file to send.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail command failed (exit status %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file to send could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waveform Files (*.wav)|*.wav|All Files(*.*)|*.*||</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only waveforms please</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First add the word to the dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete old sound before trying to add new one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spare index numbers!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to produce a valid file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find waveform folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sound already exists with that name - do you want to overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing Filename = %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to move waveform into folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry no sound to unlink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to unlink waveform?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to amend sound information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No word, so can not delete sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete sound?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to remove the sound waveform file, continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word not suitable for Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundDevice</name>
    <message>
        <source>%s sound device is poor quality - will try find a better one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, I cannot recognize your sound card. <byte value="xd"/>
 I must disable the sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error playing sound waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems stopping the sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems closing the sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound device identifier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Playback devices found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making your selected Playback devices ID the first one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specified device identifier is out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device driver is present.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to allocate or lock memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error attempting to get waveform apabilities.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High quality playback on this sound device. [ Good ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low quality playback on this sound device. [ Bad ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can adjust the volume on this sound device. [ Good ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed volume on this sound device. [ Bad ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This sound device will block while playing. [ Bad ] </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This sound device will not block while playing. [ Good ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono play back only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo play back or greater.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Playback device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sychronisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your default input device cannot record - select another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to check if can record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set recording data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11025Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22050Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>44100Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound file cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a wave file that can be played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chosen sound device is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All sound devices that can play files in this format are in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound device reported an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound file is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording cannot be written to the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound device does not support this format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound system reported an unexpected error.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Speak words that have no &amp;recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hear only (&amp;dictation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hearing the words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to the word...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say the word again (F5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage: tavimo-admin sound say WORD [--uk|--us] [--wav OUT]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to speak the word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write the wave file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;y the word</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TavimoApplication</name>
    <message>
        <source>Stat Files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavimo, the spelling-bee trainer. It works on the installation folder it is started in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A text file to open as a text list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show TEXT in a message box and end.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextList</name>
    <message>
        <source>Save changes to %s?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read the file %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save the file %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %s is too large to open as a text list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening %s...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making the spelling bee list...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Import spelling dictionary wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select spelling dictionary package to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select destination dictionary category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Import transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select which spelling dictionary import package you wish to add.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Dictionary Category is called:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a dictionary category you wish to import to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected dictionary category you want the words/sounds placed in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the word already exists force it into the selected category?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.  Do not move existing word.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes. Move the word into the selected category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If a sound already exists overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.   Keep the existing sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes.  Overwrite the existing sounds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Import transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create a Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No import directory selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open the associated additional dictionary config file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No category name! Must be a faulty import configuaration file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The categroy is free so should be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning! Adding words to your dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in writing user information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spare index numbers!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems closing additional dictionary file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already Exists  =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download spelling bee text files via  norvail ftp site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet access.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your &amp;registry Internet connections.  Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Connect directly to the net</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Passive F.T.P. mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download new or overwrite existing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only download new &amp;library files into my folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download &amp;all files and overwrite any existing files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the  Download Spelling Bee library button to start the download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully downloaded:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files not overwritten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Download Spelling Bee library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please ensure you are on line!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to get a connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to norvail ftp site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened text file directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieving text files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more files to download<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find first file. Error code = %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed connection to ftp site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to set directory. Error code = %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s skipped: not a plain file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s could not be downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetching %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection lost: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s skipped: larger than 8 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s skipped: it took longer than its time limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download stopped: it took longer than its time limit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
