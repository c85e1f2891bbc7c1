/*
 * Builds the fixed help texts of the program and prints the options that are set. The three
 * functions that return a string print nothing, so the caller decides where the text goes, while
 * listOptions writes straight to std::cout. None of them keeps or changes any state. The prompt in
 * InteractiveLoop.cpp uses get_options for "help" and "?", and listOptions for "list" and after an
 * option is scanned. The texts are written by hand, so a new command or option appears in them
 * only when it is added here as well.
 */
#include "solver-service/HelpTexts.h"

#include <iostream>
#include <string_view>

#include "VqUtils/BuildSettings.h"
#include "VqUtils/Text.h"

namespace vq {

// Neighbouring literals are joined by the compiler with nothing between them, so each line of the
// text carries its own \n. concat receives three pieces: the text before the manual's address,
// userManualUrl from the build settings, and the text after it. The commas around userManualUrl
// are needed because a constant cannot be joined to a literal by standing next to it.
std::string get_help() {
  return concat(
      "************************* HELP *************************\n"
      "\n"
      "In this HELP file we assume that the solve service method is used and \n"
      "that we are solving problems locally, that is the solver is on the \n"
      "machine running this VqSolverService.  See Section 10.3 of the User's  \n"
      "Manual for other service methods or calling a server remotely. \n"
      "The VqSolverService takes the parameters listed below.  \n"
      "The order of the parameters is irrelevant.  Not all the parameters  \n"
      "are required.  However, the location of an instance file is  \n"
      "required when using the solve service method. The location of the \n"
      "instance file is specified using the vqil option. \n"
      "\n"
      "-vqil xxx.vqil this is the name of the file that contains the  \n"
      "optimization instance in VqiL format.  This option may be  \n"
      "specified in the VqoL solver options file. \n"
      "\n"
      "-vqol xxx.vqol  this is the name of the file that contains the solver options.   \n"
      "It is not necessary to specify this option. \n"
      "\n"
      "-vqrl xxx.vqrl  this is the name of the file to which the solver solution is written.  \n"
      "It is not necessary to specify this option. If this option is not specified,  \n"
      "the result will be printed to standard out.  \n"
      "\n"
      "-vqplInput xxx.vqpl  this is the name of an input file in the Vq Process\n"
      " Language (VqpL), this is used as input  to the knock method.\n"
      "\n"
      "-vqplOutput xxx.vqpl this is the name of an output file in the  Vq Process\n"
      "Language (VqpL), this the output string from the knock and kill methods.\n"
      "\n"
      "-serviceLocation url is the URL of the solver service.  \n"
      "This is not required, and if not specified it is assumed that   \n"
      "the problem is solved locally.  \n"
      "\n"
      "-serviceMethod  methodName this is the method on the solver service to be invoked.  \n"
      "The options are  solve,  send,  kill,  knock,  getJobID, and retrieve.   \n"
      "This option is not required, and the default value is  solve.  \n"
      "\n"
      "-mps  xxx.mps  this is the name of the mps file if the problem instance  \n"
      "is in mps format. The default file format is VqiL so this option is not required.  \n"
      "\n"
      "-nl  xxx.nl  this is the name of the AMPL nl file if the problem  \n"
      "instance is in AMPL nl  format. The default file format is VqiL  \n"
      "so this option is not required.  \n"
      "\n"
      "-solver  solverName  Possible values for default Vq installation  \n"
      "are  bonmin(ZENTRA Bonmin), couenne (ZENTRA Couenne), clp (ZENTRA Clp),\n"
      "cbc (ZENTRA Cbc), dylp (ZENTRA DyLP), ipopt (ZENTRA Ipopt),\n"
      "and symphony (ZENTRA SYMPHONY). Other solvers supported\n"
      "(if the necessary libraries are present) are cplex (Cplex through ZENTRA Osi),\n"
      "glpk (glpk through ZENTRA Osi), knitro (Knitro), and lindo (LINDO).\n"
      "\n"
      "-browser  browserName this paramater is a path to the browser on the  \n"
      "local machine. If this optional parameter is specified then the  \n"
      "solver result in VqrL format is transformed using XSLT into  \n"
      "HTML and displayed in the browser.  \n"
      "\n"
      "-config pathToConfigureFile this parameter specifies a path on  \n"
      "the local machine to a text file containing values for the input parameters.  \n"
      "This is convenient for the user not wishing to constantly retype parameter values.  \n"
      "This configure file can contain values for all of the other parameters. \n"
      "\n"
      "--version or -v get the current version of this executable  \n"
      "\n"
      "--help or -h  to get this help file \n"
      "\n"
      "See the Vq User' Manual: ",
      userManualUrl,
      "\n"
      "for more detail on how to use the Vq project. \n"
      "\n"
      "********************************************************\n"
      "\n");
}

// Needs no concat, as no build setting is inserted: the four literals form one, which becomes the
// string on return. The text ends with its own line break.
std::string get_version() {
  return "In order to find the version of this project \n"
         "connect to the directory where you downloaded \n"
         "and do: \n"
         "svn info \n";
}

// The command words must agree with those that handle and runCommand compare in
// InteractiveLoop.cpp, and the option words with its optionWords table, since nothing ties the
// text to them. The text ends with a line break and the prompt adds another, which leaves an empty
// line after it.
std::string get_options() {
  return concat(
      "\n"
      "***************** VALID COMMANDS AND OPTIONS ********************\n"
      "COMMANDS:\n"
      "quit/exit -- terminate the executable\n"
      "help/? -- produce this list of options\n"
      "reset -- erase all previous option settings\n"
      "list -- list the current option values\n"
      "solve -- call the solver synchronously\n"
      "send -- call the solver asynchronously\n"
      "kill -- end a job on the remote server\n"
      "retrieve -- get job result on the remote server\n"
      "knock -- get job information on the remote server\n"
      "getJobID -- get a job ID from the remote server\n"
      "\n"
      "OPTIONS (THESE REQUIRE A VALUE):\n"
      "vqil -- the location of the model instance in VqiL format\n"
      "mps  -- the location of the model instance in MPS format\n"
      "nl -- the location of the model instance in AMPL nl format\n"
      "vqol -- the location of the solver option file in VqoL format\n"
      "vqrl -- the location of the solver result file in VqrL format\n"
      "vqplInput -- the name of an input file in VqpL format\n"
      "vqplOutput --  the name of an output file in the VqpL format\n"
      "serviceLocation -- the  URL of a remote solver service\n"
      "solver -- specify the solver to invoke\n"
      "\n"
      "See  ",
      projectUrl,
      "\n"
      "for more detail on how to use the Vq project.\n"
      "*****************************************************************\n"
      "\n"
      "At the prompt enter a valid command or option value pair.\n"
      "Enter the \"solve\" command to optimize.\n"
      "Type \"quit/exit\" to leave the application.\n"
      "Type \"help\" or \"?\" for a list of valid options.\n");
}

// Shows values as they are held, so a path typed in quotation marks is listed with them. setOption
// calls this before it reads the named file, so the new path is listed even when the read then
// fails.
void listOptions(const vqOptionsStruc& options) {
  const auto list = [](std::string_view label, const std::string& value) {
    // An empty text means not set. With "clp" as the sole setting, the output is the heading and
    // "Selected Solver = clp".
    if (!value.empty()) std::cout << label << value << '\n';
  };
  // Printed without a condition, so that a listing with nothing set still gives an answer.
  std::cout << "HERE ARE THE OPTION VALUES SO FAR:\n";
  list("Config file = ", options.configPath);
  list("VqiL file = ", options.vqilPath);
  // This is the path alone. A request can build an option text without a file, and such a text
  // leaves no line here.
  list("VqoL file = ", options.vqolPath);
  list("VqrL file = ", options.vqrlPath);
  list("VqpL Input file = ", options.vqplInputPath);
  list("Service Method = ", options.serviceMethod);
  list("MPS File Name = ", options.mpsPath);
  list("NL File Name = ", options.nlPath);
  list("Selected Solver = ", options.solver);
  // May come from the question that runJobCommand asks, not just from the option.
  list("Service Location = ", options.serviceLocation);
  // May not have been typed at all: getJobID stores the ID that the service returns, and send does
  // so when there is neither an option text nor an ID.
  list("Job ID = ", options.jobID);
}

}  // namespace vq
