/* The VqoL format. An action stands directly behind the token that it concerns, so that it runs
 * before another token is read and a refusal shows the right text and line.
 *
 * A rule named ...Rest is what follows an element's name or attributes. The actions of the entries
 * serve whichever list is open, so that lists of one shape share their rules. */

%require "3.8"
%language "c++"
%define api.namespace {vq}
%define api.parser.class {VqoLGrammar}
%define api.value.type variant
%locations
%define api.location.type {TokenLocation}
%expect 0

%param {void* scanner}
%parse-param {VqOption& option} {VqoLParserData& data} {VqoLListReader& lists}

%code requires {
#include <string_view>

#include "VqUtils/Scanning.h"
#include "option/vqol/VqoLParserData.h"
}

%code provides {
int vqollex(vq::VqoLGrammar::value_type* value, vq::VqoLGrammar::location_type* location,
            void* scanner);
}

%code {
#include "option/OptimizationPaths.h"

#define yylex vqollex
// The scanner keeps no locations, so a rule has none to work out.
#define YYLLOC_DEFAULT(Current, Rhs, N) static_cast<void>(0)

using namespace vq::optionPaths;
using namespace vq::vqolRules;
}

%token <VqoLNumber> INTEGER DOUBLE
%token <std::string_view> ATTRIBUTETEXT ELEMENTTEXT
%token GREATERTHAN ENDOFELEMENT QUOTE
%token VQOLSTART VQOLSTARTOPEN VQOLATTRIBUTETEXT VQOLEND EMPTYROOT

%token GENERALSTART GENERALEND SYSTEMSTART SYSTEMEND SERVICESTART SERVICEEND JOBSTART JOBEND
%token OPTIMIZATIONSTART OPTIMIZATIONEND SERVICEURISTART SERVICEURIEND
%token SERVICENAMESTART SERVICENAMEEND INSTANCENAMESTART INSTANCENAMEEND
%token INSTANCELOCATIONSTART INSTANCELOCATIONEND JOBIDSTART JOBIDEND
%token SOLVERTOINVOKESTART SOLVERTOINVOKEEND LICENSESTART LICENSEEND USERNAMESTART USERNAMEEND
%token PASSWORDSTART PASSWORDEND CONTACTSTART CONTACTEND OTHEROPTIONSSTART OTHEROPTIONSEND
%token OTHERSTART OTHEREND MINDISKSPACESTART MINDISKSPACEEND MINMEMORYSIZESTART MINMEMORYSIZEEND
%token MINCPUSPEEDSTART MINCPUSPEEDEND MINCPUNUMBERSTART MINCPUNUMBEREND TYPESTART TYPEEND
%token MAXTIMESTART MAXTIMEEND REQUESTEDSTARTTIMESTART REQUESTEDSTARTTIMEEND
%token DEPENDENCIESSTART DEPENDENCIESEND REQUIREDDIRECTORIESSTART REQUIREDDIRECTORIESEND
%token PATHSTART PATHEND REQUIREDFILESSTART REQUIREDFILESEND
%token DIRECTORIESTOMAKESTART DIRECTORIESTOMAKEEND FILESTOMAKESTART FILESTOMAKEEND
%token INPUTDIRECTORIESTOMOVESTART INPUTDIRECTORIESTOMOVEEND
%token INPUTFILESTOMOVESTART INPUTFILESTOMOVEEND PATHPAIRSTART PATHPAIREND
%token OUTPUTDIRECTORIESTOMOVESTART OUTPUTDIRECTORIESTOMOVEEND
%token OUTPUTFILESTOMOVESTART OUTPUTFILESTOMOVEEND DIRECTORIESTODELETESTART DIRECTORIESTODELETEEND
%token FILESTODELETESTART FILESTODELETEEND PROCESSESTOKILLSTART PROCESSESTOKILLEND
%token PROCESSSTART PROCESSEND VARIABLESSTART VARIABLESEND
%token INITIALVARIABLEVALUESSTART INITIALVARIABLEVALUESEND
%token INITIALVARIABLEVALUESSTRINGSTART INITIALVARIABLEVALUESSTRINGEND
%token INITIALBASISSTATUSSTART INITIALBASISSTATUSEND
%token INTEGERVARIABLEBRANCHINGWEIGHTSSTART INTEGERVARIABLEBRANCHINGWEIGHTSEND
%token SOSVARIABLEBRANCHINGWEIGHTSSTART SOSVARIABLEBRANCHINGWEIGHTSEND SOSSTART SOSEND
%token VARSTART VAREND OBJECTIVESSTART OBJECTIVESEND
%token INITIALOBJECTIVEVALUESSTART INITIALOBJECTIVEVALUESEND OBJSTART OBJEND
%token INITIALOBJECTIVEBOUNDSSTART INITIALOBJECTIVEBOUNDSEND CONSTRAINTSSTART CONSTRAINTSEND
%token INITIALCONSTRAINTVALUESSTART INITIALCONSTRAINTVALUESEND CONSTART CONEND
%token INITIALDUALVALUESSTART INITIALDUALVALUESEND SOLVEROPTIONSSTART SOLVEROPTIONSEND
%token SOLVEROPTIONSTART SOLVEROPTIONEND

%token NUMBEROFOTHEROPTIONSATT NUMBEROFJOBIDSATT NUMBEROFPATHSATT NUMBEROFPATHPAIRSATT
%token NUMBEROFPROCESSESATT NUMBEROFVARIABLESATT NUMBEROFOBJECTIVESATT NUMBEROFCONSTRAINTSATT
%token NUMBEROFOTHERVARIABLEOPTIONSATT NUMBEROFVARATT NUMBEROFSOSATT
%token NUMBEROFOTHEROBJECTIVEOPTIONSATT NUMBEROFOBJATT NUMBEROFOTHERCONSTRAINTOPTIONSATT
%token NUMBEROFCONATT NUMBEROFSOLVEROPTIONSATT IDXATT SOSIDXATT GROUPWEIGHTATT

%token LOCATIONTYPEATT TRANSPORTTYPEATT NAMEATT VALUEATT DESCRIPTIONATT UNITATT FROMATT TOATT
%token MAKECOPYATT SOLVERATT CATEGORYATT TYPEATT LBVALUEATT UBVALUEATT LBDUALVALUEATT
%token UBDUALVALUEATT

%nterm <int> integer
%nterm <double> number
%nterm <std::string_view> text

%%

document: EMPTYROOT | rootStart general system service job optimization VQOLEND;
rootStart: VQOLSTART | VQOLSTARTOPEN VQOLATTRIBUTETEXT GREATERTHAN;

/* Values */

integer: INTEGER { $$ = data.toInteger($1); };
number: INTEGER { $$ = $1.value; } | DOUBLE { $$ = $1.value; };
text: ELEMENTTEXT { $$ = $1; } | INTEGER { $$ = $1.text; } | DOUBLE { $$ = $1.text; };

textContent: GREATERTHAN | GREATERTHAN text { data.storeText($2); };
limitContent: GREATERTHAN | GREATERTHAN number { data.storeLimit($2); };
unit: %empty | UNITATT ATTRIBUTETEXT { data.storeUnit($2); } QUOTE;

/* Lists and the attributes of their entries */

count: QUOTE integer { lists.declareCount($2); } QUOTE;
entryBegins: %empty { lists.beginEntry(); };
entryEnds: %empty { lists.endEntry(); };
textEntry: GREATERTHAN text { lists.addTextEntry($2); };

index: QUOTE integer { lists.index($2, *option.optimization); } QUOTE;
idx: IDXATT index;
groupWeight: GROUPWEIGHTATT QUOTE number { lists.groupWeight($3); } QUOTE;
name: NAMEATT ATTRIBUTETEXT { lists.attribute(Attribute::name, $2); } QUOTE;
value: VALUEATT ATTRIBUTETEXT { lists.attribute(Attribute::value, $2); } QUOTE;
description: DESCRIPTIONATT ATTRIBUTETEXT { lists.attribute(Attribute::description, $2); } QUOTE;
solver: SOLVERATT ATTRIBUTETEXT { lists.attribute(Attribute::solver, $2); } QUOTE;
category: CATEGORYATT ATTRIBUTETEXT { lists.attribute(Attribute::category, $2); } QUOTE;
type: TYPEATT ATTRIBUTETEXT { lists.attribute(Attribute::type, $2); } QUOTE;
from: FROMATT ATTRIBUTETEXT { lists.attribute(Attribute::from, $2); } QUOTE;
to: TOATT ATTRIBUTETEXT { lists.attribute(Attribute::to, $2); } QUOTE;
makeCopy: MAKECOPYATT ATTRIBUTETEXT { lists.attribute(Attribute::makeCopy, $2); } QUOTE;
lbValue: LBVALUEATT ATTRIBUTETEXT { lists.attribute(Attribute::lower, $2); } QUOTE;
ubValue: UBVALUEATT ATTRIBUTETEXT { lists.attribute(Attribute::upper, $2); } QUOTE;
lbDualValue: LBDUALVALUEATT ATTRIBUTETEXT { lists.attribute(Attribute::lower, $2); } QUOTE;
ubDualValue: UBDUALVALUEATT ATTRIBUTETEXT { lists.attribute(Attribute::upper, $2); } QUOTE;

/* The other options of the first four parts */

otherOptions:
    OTHEROPTIONSSTART { data.beginOtherOptions(); }
      NUMBEROFOTHEROPTIONSATT count GREATERTHAN others OTHEROPTIONSEND { lists.endList(); };
others: %empty | others OTHERSTART entryBegins otherAttributes otherRest entryEnds;
otherAttributes: %empty | otherAttributes otherAttribute;
otherAttribute: name | value | description;
otherRest: ENDOFELEMENT | GREATERTHAN OTHEREND;

/* The general part */

general: %empty | GENERALSTART { data.beginPart(ensure(option.general).otherOptions); } generalRest;
generalRest: ENDOFELEMENT | GREATERTHAN generalChildren GENERALEND;
generalChildren: %empty | generalChildren generalChild | generalChildren otherOptions;
generalChild:
    SERVICEURISTART { data.beginText(option.general->serviceURI); } serviceURIRest
  | SERVICENAMESTART { data.beginText(option.general->serviceName); } serviceNameRest
  | INSTANCENAMESTART { data.beginText(option.general->instanceName); } instanceNameRest
  | INSTANCELOCATIONSTART { data.beginText(ensure(option.general->instanceLocation).value); }
      locationType instanceLocationRest
  | JOBIDSTART { data.beginText(option.general->jobID); } jobIDRest
  | SOLVERTOINVOKESTART { data.beginText(option.general->solverToInvoke); } solverToInvokeRest
  | LICENSESTART { data.beginText(option.general->license); } licenseRest
  | USERNAMESTART { data.beginText(option.general->userName); } userNameRest
  | PASSWORDSTART { data.beginText(option.general->password); } passwordRest
  | CONTACTSTART { data.beginText(ensure(option.general->contact).value); }
      transportType contactRest;

serviceURIRest: ENDOFELEMENT | textContent SERVICEURIEND;
serviceNameRest: ENDOFELEMENT | textContent SERVICENAMEEND;
instanceNameRest: ENDOFELEMENT | textContent INSTANCENAMEEND;
instanceLocationRest: ENDOFELEMENT | textContent INSTANCELOCATIONEND;
jobIDRest: ENDOFELEMENT | textContent JOBIDEND;
solverToInvokeRest: ENDOFELEMENT | textContent SOLVERTOINVOKEEND;
licenseRest: ENDOFELEMENT | textContent LICENSEEND;
userNameRest: ENDOFELEMENT | textContent USERNAMEEND;
passwordRest: ENDOFELEMENT | textContent PASSWORDEND;
contactRest: ENDOFELEMENT | textContent CONTACTEND;

locationType:
    %empty
  | LOCATIONTYPEATT ATTRIBUTETEXT {
      data.storeWord(option.general->instanceLocation->locationType, $2, locationTypes,
                     "Not a valid locationType");
    } QUOTE;
transportType:
    %empty
  | TRANSPORTTYPEATT ATTRIBUTETEXT {
      data.storeWord(option.general->contact->transportType, $2, transportTypes,
                     "Not a valid transport type");
    } QUOTE;

/* The system part */

system: %empty | SYSTEMSTART { data.beginPart(ensure(option.system).otherOptions); } systemRest;
systemRest: ENDOFELEMENT | GREATERTHAN systemChildren SYSTEMEND;
systemChildren: %empty | systemChildren systemChild | systemChildren otherOptions;
systemChild:
    MINDISKSPACESTART { data.beginLimit(ensure(option.system->minDiskSpace), "Not a valid unit"); }
      unit minDiskSpaceRest
  | MINMEMORYSIZESTART
      { data.beginLimit(ensure(option.system->minMemorySize), "Not a valid unit"); }
      unit minMemorySizeRest
  | MINCPUSPEEDSTART { data.beginLimit(ensure(option.system->minCPUSpeed), "Not a valid unit"); }
      unit minCPUSpeedRest
  | MINCPUNUMBERSTART { data.beginChild(); } minCPUNumberRest;

minDiskSpaceRest: ENDOFELEMENT | limitContent MINDISKSPACEEND;
minMemorySizeRest: ENDOFELEMENT | limitContent MINMEMORYSIZEEND;
minCPUSpeedRest: ENDOFELEMENT | limitContent MINCPUSPEEDEND;
minCPUNumberRest: ENDOFELEMENT | cpuNumber MINCPUNUMBEREND;
cpuNumber:
    GREATERTHAN
  | GREATERTHAN integer { option.system->minCPUNumber = data.notNegative($2); };

/* The service part */

service: %empty | SERVICESTART { data.beginPart(ensure(option.service).otherOptions); } serviceRest;
serviceRest: ENDOFELEMENT | GREATERTHAN serviceChildren SERVICEEND;
serviceChildren: %empty | serviceChildren serviceChild | serviceChildren otherOptions;
serviceChild: TYPESTART { data.beginChild(); } typeRest;

typeRest: ENDOFELEMENT | serviceType TYPEEND;
serviceType:
    GREATERTHAN
  | GREATERTHAN text {
      data.storeWord(option.service->type, $2, serviceTypes, "Not a valid service type");
    };

/* The job part */

job: %empty | JOBSTART { data.beginPart(ensure(option.job).otherOptions); } jobRest;
jobRest: ENDOFELEMENT | GREATERTHAN jobChildren JOBEND;
jobChildren: %empty | jobChildren jobChild | jobChildren otherOptions;
jobChild:
    MAXTIMESTART { data.beginLimit(ensure(option.job->maxTime), "Not a valid time unit"); }
      unit maxTimeRest
  | REQUESTEDSTARTTIMESTART { data.beginText(option.job->requestedStartTime = unsetDateTime); }
      requestedStartTimeRest
  | jobList { lists.endList(); };

maxTimeRest: ENDOFELEMENT | limitContent MAXTIMEEND;
requestedStartTimeRest: ENDOFELEMENT | textContent REQUESTEDSTARTTIMEEND;

jobList:
    DEPENDENCIESSTART { data.beginJobList(option.job->dependencies, jobIDsRules); }
      jobIDs DEPENDENCIESEND
  | REQUIREDDIRECTORIESSTART { data.beginJobList(option.job->requiredDirectories, pathsRules); }
      paths REQUIREDDIRECTORIESEND
  | REQUIREDFILESSTART { data.beginJobList(option.job->requiredFiles, pathsRules); }
      paths REQUIREDFILESEND
  | DIRECTORIESTOMAKESTART { data.beginJobList(option.job->directoriesToMake, pathsRules); }
      paths DIRECTORIESTOMAKEEND
  | FILESTOMAKESTART { data.beginJobList(option.job->filesToMake, filesToMakeRules); }
      paths FILESTOMAKEEND
  | INPUTDIRECTORIESTOMOVESTART
      { data.beginJobList(option.job->inputDirectoriesToMove, directoriesToMoveRules); }
      pathPairs INPUTDIRECTORIESTOMOVEEND
  | INPUTFILESTOMOVESTART { data.beginJobList(option.job->inputFilesToMove, filesToMoveRules); }
      pathPairs INPUTFILESTOMOVEEND
  | OUTPUTDIRECTORIESTOMOVESTART
      { data.beginJobList(option.job->outputDirectoriesToMove, directoriesToMoveRules); }
      pathPairs OUTPUTDIRECTORIESTOMOVEEND
  | OUTPUTFILESTOMOVESTART { data.beginJobList(option.job->outputFilesToMove, filesToMoveRules); }
      pathPairs OUTPUTFILESTOMOVEEND
  | FILESTODELETESTART { data.beginJobList(option.job->filesToDelete, pathsRules); }
      paths FILESTODELETEEND
  | DIRECTORIESTODELETESTART { data.beginJobList(option.job->directoriesToDelete, pathsRules); }
      paths DIRECTORIESTODELETEEND
  | PROCESSESTOKILLSTART { data.beginJobList(option.job->processesToKill, processesRules); }
      processes PROCESSESTOKILLEND;

jobIDs: NUMBEROFJOBIDSATT count GREATERTHAN | jobIDs JOBIDSTART textEntry JOBIDEND;
paths: NUMBEROFPATHSATT count GREATERTHAN | paths PATHSTART textEntry PATHEND;
processes: NUMBEROFPROCESSESATT count GREATERTHAN | processes PROCESSSTART textEntry PROCESSEND;

pathPairs:
    NUMBEROFPATHPAIRSATT count GREATERTHAN
  | pathPairs PATHPAIRSTART entryBegins pathPairAttributes pathPairRest entryEnds;
pathPairAttributes: %empty | pathPairAttributes pathPairAttribute;
pathPairAttribute: from | to | makeCopy;
pathPairRest: ENDOFELEMENT | GREATERTHAN PATHPAIREND;

/* The optimization part */

optimization:
    %empty
  | OPTIMIZATIONSTART { ensure(option.optimization); } problemSizes optimizationRest;
optimizationRest:
    ENDOFELEMENT
  | GREATERTHAN variables objectives constraints solverOptions OPTIMIZATIONEND;

problemSizes: %empty | problemSizes problemSize QUOTE;
problemSize:
    NUMBEROFVARIABLESATT QUOTE integer
      { option.optimization->numberOfVariables = data.problemSize($3, -1, "variables"); }
  | NUMBEROFOBJECTIVESATT QUOTE integer
      { option.optimization->numberOfObjectives = data.problemSize($3, 0, "objectives"); }
  | NUMBEROFCONSTRAINTSATT QUOTE integer
      { option.optimization->numberOfConstraints = data.problemSize($3, 0, "constraints"); };

valueAttributes: %empty | valueAttributes idx | valueAttributes value;
boundAttributes: %empty | boundAttributes idx | boundAttributes lbValue | boundAttributes ubValue;
dualAttributes: %empty | dualAttributes dualAttribute;
dualAttribute: idx | lbDualValue | ubDualValue;
otherEntryAttributes: %empty | otherEntryAttributes otherEntryAttribute;
otherEntryAttribute: idx | value | lbValue | ubValue;
optionAttribute: name | value | solver | category | type | description;

/* Its variables */

variables:
    %empty
  | VARIABLESSTART { lists.beginList(*create(&option, variablesPart), otherVariableOptionsRules); }
      otherVariableOptionCount variablesRest { lists.endList(); };
otherVariableOptionCount: %empty | NUMBEROFOTHERVARIABLEOPTIONSATT count;
variablesRest:
    ENDOFELEMENT
  | GREATERTHAN initialVariableValues initialVariableValuesString initialBasisStatus
      integerVariableBranchingWeights sosVariableBranchingWeights otherVariableOptions
      VARIABLESEND;

initialVariableValues:
    %empty
  | INITIALVARIABLEVALUESSTART
      { lists.beginList(*create(&option, initialVariableValuesList), variableValuesRules); }
      NUMBEROFVARATT count GREATERTHAN valueVars INITIALVARIABLEVALUESEND { lists.endList(); };
initialVariableValuesString:
    %empty
  | INITIALVARIABLEVALUESSTRINGSTART
      { lists.beginList(*create(&option, initialVariableValuesStringList), variableStringsRules); }
      NUMBEROFVARATT count GREATERTHAN valueVars INITIALVARIABLEVALUESSTRINGEND
      { lists.endList(); };
initialBasisStatus:
    %empty
  | INITIALBASISSTATUSSTART
      { lists.beginList(*create(&option, initialBasisStatusList), basisStatusRules); }
      NUMBEROFVARATT count GREATERTHAN valueVars INITIALBASISSTATUSEND { lists.endList(); };
integerVariableBranchingWeights:
    %empty
  | INTEGERVARIABLEBRANCHINGWEIGHTSSTART
      { lists.beginList(*create(&option, integerVariableBranchingWeightsList), weightsRules); }
      NUMBEROFVARATT count GREATERTHAN valueVars INTEGERVARIABLEBRANCHINGWEIGHTSEND
      { lists.endList(); };
sosVariableBranchingWeights:
    %empty
  | SOSVARIABLEBRANCHINGWEIGHTSSTART
      { lists.beginList(*create(&option, sosVariableBranchingWeightsList), setsRules); }
      NUMBEROFSOSATT count GREATERTHAN sets SOSVARIABLEBRANCHINGWEIGHTSEND { lists.endList(); };

sets: %empty | sets SOSSTART entryBegins sosAttributes sosRest entryEnds;
sosAttributes: %empty | sosAttributes sosAttribute;
sosAttribute: SOSIDXATT index | groupWeight | NUMBEROFVARATT count;
sosRest: ENDOFELEMENT | GREATERTHAN valueVars SOSEND;

valueVars: %empty | valueVars VARSTART entryBegins valueAttributes varRest entryEnds;
varRest: ENDOFELEMENT | GREATERTHAN VAREND;

otherVariableOptions:
    %empty
  | otherVariableOptions
      OTHERSTART entryBegins otherVariableAttributes GREATERTHAN otherVars OTHEREND entryEnds;
otherVariableAttributes:
    %empty
  | otherVariableAttributes optionAttribute
  | otherVariableAttributes NUMBEROFVARATT count;
otherVars: %empty | otherVars VARSTART entryBegins otherEntryAttributes varRest entryEnds;

/* Its objectives */

objectives:
    %empty
  | OBJECTIVESSTART
      { lists.beginList(*create(&option, objectivesPart), otherObjectiveOptionsRules); }
      otherObjectiveOptionCount objectivesRest { lists.endList(); };
otherObjectiveOptionCount: %empty | NUMBEROFOTHEROBJECTIVEOPTIONSATT count;
objectivesRest:
    ENDOFELEMENT
  | GREATERTHAN initialObjectiveValues initialObjectiveBounds otherObjectiveOptions
      OBJECTIVESEND;

initialObjectiveValues:
    %empty
  | INITIALOBJECTIVEVALUESSTART
      { lists.beginList(*create(&option, initialObjectiveValuesList), objectiveValuesRules); }
      NUMBEROFOBJATT count GREATERTHAN valueObjs INITIALOBJECTIVEVALUESEND { lists.endList(); };
initialObjectiveBounds:
    %empty
  | INITIALOBJECTIVEBOUNDSSTART
      { lists.beginList(*create(&option, initialObjectiveBoundsList), objectiveBoundsRules); }
      NUMBEROFOBJATT count GREATERTHAN boundObjs INITIALOBJECTIVEBOUNDSEND { lists.endList(); };

valueObjs: %empty | valueObjs OBJSTART entryBegins valueAttributes objRest entryEnds;
boundObjs: %empty | boundObjs OBJSTART entryBegins boundAttributes objRest entryEnds;
objRest: ENDOFELEMENT | GREATERTHAN OBJEND;

otherObjectiveOptions:
    %empty
  | otherObjectiveOptions
      OTHERSTART entryBegins otherObjectiveAttributes GREATERTHAN otherObjs OTHEREND entryEnds;
otherObjectiveAttributes:
    %empty
  | otherObjectiveAttributes optionAttribute
  | otherObjectiveAttributes NUMBEROFOBJATT count;
otherObjs: %empty | otherObjs OBJSTART entryBegins otherEntryAttributes objRest entryEnds;

/* Its constraints */

constraints:
    %empty
  | CONSTRAINTSSTART
      { lists.beginList(*create(&option, constraintsPart), otherConstraintOptionsRules); }
      otherConstraintOptionCount constraintsRest { lists.endList(); };
otherConstraintOptionCount: %empty | NUMBEROFOTHERCONSTRAINTOPTIONSATT count;
constraintsRest:
    ENDOFELEMENT
  | GREATERTHAN initialConstraintValues initialDualValues otherConstraintOptions CONSTRAINTSEND;

initialConstraintValues:
    %empty
  | INITIALCONSTRAINTVALUESSTART
      { lists.beginList(*create(&option, initialConstraintValuesList), constraintValuesRules); }
      NUMBEROFCONATT count GREATERTHAN valueCons INITIALCONSTRAINTVALUESEND { lists.endList(); };
initialDualValues:
    %empty
  | INITIALDUALVALUESSTART
      { lists.beginList(*create(&option, initialDualValuesList), dualValuesRules); }
      NUMBEROFCONATT count GREATERTHAN dualCons INITIALDUALVALUESEND { lists.endList(); };

valueCons: %empty | valueCons CONSTART entryBegins valueAttributes conRest entryEnds;
dualCons: %empty | dualCons CONSTART entryBegins dualAttributes conRest entryEnds;
conRest: ENDOFELEMENT | GREATERTHAN CONEND;

otherConstraintOptions:
    %empty
  | otherConstraintOptions
      OTHERSTART entryBegins otherConstraintAttributes GREATERTHAN otherCons OTHEREND entryEnds;
otherConstraintAttributes:
    %empty
  | otherConstraintAttributes optionAttribute
  | otherConstraintAttributes NUMBEROFCONATT count;
otherCons: %empty | otherCons CONSTART entryBegins otherEntryAttributes conRest entryEnds;

/* Its solver options */

solverOptions:
    %empty
  | SOLVEROPTIONSSTART { lists.beginList(*create(&option, solverOptionsPart), solverOptionsRules); }
      solverOptionList SOLVEROPTIONSEND { lists.endList(); };
solverOptionList:
    NUMBEROFSOLVEROPTIONSATT count GREATERTHAN
  | solverOptionList SOLVEROPTIONSTART entryBegins optionAttributes solverOptionRest entryEnds;
optionAttributes: %empty | optionAttributes optionAttribute;
solverOptionRest: ENDOFELEMENT | GREATERTHAN SOLVEROPTIONEND;

%%

void vq::VqoLGrammar::error(const location_type&, const std::string& message) {
  vqolerror(data.input(), message);
}
